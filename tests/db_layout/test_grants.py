#!/usr/bin/env python3
"""What the application role may do, against database/grants, on a clone of the
template tools/test builds: every table and column kaldo_user may write is a
line of the list, every line is a write it has, and no column named like a
secret is readable to it unless the list names it. Run through tools/test.
  test_grants.py SOURCE_DIR"""
import importlib.machinery, importlib.util, os, subprocess, sys, unittest

SOURCE = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
_loader = importlib.machinery.SourceFileLoader('db_grants', os.path.join(SOURCE, 'tools', 'db-grants'))
_spec = importlib.util.spec_from_loader('db_grants', _loader)
grants_tool = importlib.util.module_from_spec(_spec)
_loader.exec_module(grants_tool)
WRITES = ('INSERT', 'UPDATE', 'DELETE', 'TRUNCATE')

# Every write privilege of kaldo_user: a whole table, or a column where the
# table itself is not granted. Views count (users write through some).
CATALOG_WRITES = r"""
SELECT n.nspname || '.' || c.relname, p.priv, '*'
  FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
 CROSS JOIN (VALUES ('INSERT'), ('UPDATE'), ('DELETE'), ('TRUNCATE')) p(priv)
 WHERE c.relkind IN ('r', 'v', 'p', 'm', 'f') AND n.nspname NOT IN ('pg_catalog', 'information_schema')
   AND n.nspname NOT LIKE 'pg\_%' AND has_table_privilege('kaldo_user', c.oid, p.priv)
UNION ALL
SELECT n.nspname || '.' || c.relname, p.priv, a.attname
  FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
  JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped
 CROSS JOIN (VALUES ('INSERT'), ('UPDATE')) p(priv)
 WHERE c.relkind IN ('r', 'v', 'p', 'm', 'f') AND n.nspname NOT IN ('pg_catalog', 'information_schema')
   AND n.nspname NOT LIKE 'pg\_%' AND NOT has_table_privilege('kaldo_user', c.oid, p.priv)
   AND has_column_privilege('kaldo_user', c.oid, a.attnum, p.priv)
"""
# Columns named like a secret that kaldo_user may read.
CATALOG_SECRETS = r"""
SELECT n.nspname || '.' || c.relname, 'SELECT', a.attname
  FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
  JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped
 WHERE c.relkind IN ('r', 'v', 'p', 'm', 'f') AND n.nspname NOT IN ('pg_catalog', 'information_schema')
   AND n.nspname NOT LIKE 'pg\_%%' AND a.attname ~* '%s'
   AND has_column_privilege('kaldo_user', c.oid, a.attnum, 'SELECT')
""" % grants_tool.SECRET


def psql(db, sql):
    env = dict(os.environ, PGHOST=os.environ['KALDO_PG_HOST'], PGPORT=os.environ.get('KALDO_PG_PORT', '5432'),
               PGUSER=os.environ.get('KALDO_PG_ADMIN', 'kaldo_admin'))
    r = subprocess.run(['psql', '-X', '-q', '-tA', '-F', '\t', '-v', 'ON_ERROR_STOP=1', '-d', db, '-c', sql],
                       capture_output=True, text=True, env=env)
    if r.returncode != 0:
        raise RuntimeError(r.stderr)
    return [tuple(l.split('\t')) for l in r.stdout.splitlines() if l]


def listed(grants):
    """The list's grants as (table, privilege, column or '*')."""
    return {(g.table, p, c) for g in grants for p in g.privileges for c in (g.columns or ['*'])}


def mismatches(db, grants):
    """One line per difference between the database and the list, each naming its table."""
    want = listed(grants)
    have = {r for r in psql(db, CATALOG_WRITES)} | {r for r in psql(db, CATALOG_SECRETS)}
    out = []
    for t, p, c in sorted(have - want):
        what = 'column %s' % c if c != '*' else 'the table'
        if p == 'SELECT':
            out.append('%s: kaldo_user reads %s, named like a secret, and database/grants does not name it' % (t, what))
        else:
            out.append('%s: kaldo_user may %s %s and database/grants has no such line' % (t, p, what))
    for t, p, c in sorted(want - have):
        out.append('%s: database/grants gives %s %s but kaldo_user may not'
                   % (t, p, 'the table' if c == '*' else 'column ' + c))
    return out


class Grants(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if 'KALDO_PG_HOST' not in os.environ or 'KALDO_PG_TEMPLATE' not in os.environ:
            raise RuntimeError('run the suites through tools/test (it starts the PostgreSQL and template this needs)')
        cls.db = 'kt_grants_%d' % os.getpid()
        for attempt in range(50):
            try:
                psql('postgres', 'CREATE DATABASE "%s" TEMPLATE "%s" STRATEGY FILE_COPY'
                     % (cls.db, os.environ['KALDO_PG_TEMPLATE']))
                break
            except RuntimeError as e:
                if 'being accessed' not in str(e) or attempt == 49:
                    raise
                import time
                time.sleep(0.1)
        cls.grants = grants_tool.parse(os.path.join(SOURCE, 'database', 'grants'))

    @classmethod
    def tearDownClass(cls):
        psql('postgres', 'DROP DATABASE IF EXISTS "%s" WITH (FORCE)' % cls.db)

    def test_the_database_gives_kaldo_user_exactly_what_the_list_says(self):
        self.assertEqual(mismatches(self.db, self.grants), [])

    def test_a_grant_the_list_lacks_or_a_readable_secret_fails_naming_the_table(self):
        psql(self.db, 'CREATE TABLE kaldo_fin.teste_grant (id numeric, senha_banco varchar(20), nome varchar(20))')
        try:
            cases = [
                ('a whole table', 'GRANT INSERT ON kaldo_fin.teste_grant TO kaldo_user',
                 'kaldo_fin.teste_grant: kaldo_user may INSERT the table'),
                ('one column', 'GRANT UPDATE (nome) ON kaldo_fin.teste_grant TO kaldo_user',
                 'kaldo_fin.teste_grant: kaldo_user may UPDATE column nome'),
                ('a secret read', 'GRANT SELECT ON kaldo_fin.teste_grant TO kaldo_user',
                 'kaldo_fin.teste_grant: kaldo_user reads column senha_banco'),
            ]
            for name, grant, message in cases:
                with self.subTest(name):
                    psql(self.db, 'REVOKE ALL ON kaldo_fin.teste_grant FROM kaldo_user')
                    psql(self.db, grant)
                    found = mismatches(self.db, self.grants)
                    self.assertTrue(any(m.startswith(message) for m in found), found)
        finally:
            psql(self.db, 'DROP TABLE kaldo_fin.teste_grant')

    def test_a_listed_grant_the_database_lacks_fails_naming_the_table(self):
        g = next(g for g in self.grants if g.columns is None and 'DELETE' in g.privileges)
        psql(self.db, 'REVOKE DELETE ON %s FROM kaldo_user' % g.table)
        try:
            self.assertIn('%s: database/grants gives DELETE the table but kaldo_user may not' % g.table,
                          mismatches(self.db, self.grants))
        finally:
            psql(self.db, 'GRANT DELETE ON %s TO kaldo_user' % g.table)

    def test_a_bad_list_is_refused_naming_its_line(self):
        import tempfile
        cases = [
            ('out of order', 'kaldo_ven.b INSERT * the b screen writes it\nkaldo_ven.a INSERT * the a screen writes it\n',
             'kaldo_ven.a comes before kaldo_ven.b'),
            ('twice', 'kaldo_ven.a INSERT * the a screen writes it\nkaldo_ven.a INSERT,UPDATE * the a screen writes it\n',
             'kaldo_ven.a INSERT * is already given on line 1'),
            ('no reason', 'kaldo_ven.a INSERT *\n', 'grants:1: expected'),
            ('SELECT of a plain column', 'kaldo_ven.a SELECT nome every user reads it\n',
             'SELECT is listed only for columns named like a secret'),
            ('a column DELETE', 'kaldo_ven.a DELETE nome the a screen deletes it\n', 'whole tables only'),
        ]
        for name, text, message in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                path = os.path.join(tmp, 'grants')
                with open(path, 'w') as f:
                    f.write(text)
                with self.assertRaises(ValueError) as e:
                    grants_tool.parse(path)
                self.assertIn(message, str(e.exception))


if __name__ == '__main__':
    unittest.main()
