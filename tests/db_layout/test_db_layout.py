#!/usr/bin/env python3
"""The stand-in database's layout: each object once, under the original's schema and name.
  test_db_layout.py SOURCE_DIR"""
import os, re, shutil, subprocess, sys, tempfile, unittest

SOURCE = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
DATABASE = os.path.join(SOURCE, 'database')
ORDER = os.path.join(SOURCE, 'tools', 'db-order')

# Names that once stood beside or instead of the original's table for one fact.
RETIRED = {
    'kaldo_ven.representante': 'kaldo_fin.representante',
    'kaldo_ven.local_entrega': 'kaldo_fin.local_entrega',
    'kaldo_ven.tipo_cliente': 'kaldo_fin.tipo_cliente',
    'kaldo_ven.tipo_comissao': 'kaldo_fin.tipo_comissao',
    'kaldo_fis.grupo_icms': 'kaldo_ven.grupo_icms',
    'kaldo.cep': 'kaldo_fin.cep',
    'kaldo_nfe.nota_fiscal_produtor': 'kaldo_pec.nota_fiscal_produtor',
    'kaldo_fro.veiculo': 'kaldo_fro.equipamento',
    'kaldo_fis.unidade_federacao': 'kaldo_mat.estado',
    'kaldo_ven.item_condicao_pagamento': 'kaldo_ven.parcela_condicao',
    'kaldo_mat.item_nota_saida': 'kaldo_ven.item_saida_produto',
}

# Tables keyed by the column their screens and layouts name, and the second key
# (or twin) that once stood beside it: a plant's database has only the first.
KEYS = {
    'kaldo_pec.propriedade_rural': ('id_propriedade_rural', ['sequencial_propriedade']),
    'kaldo_coop.propriedade_rural': ('id_propriedade_rural', ['sequencial_propriedade']),
    'kaldo_mat.nota_devolucao': ('id_nota_devolucao', ['sequencial_nota_devolucao']),
    'kaldo_mat.nota_saida_desconto': ('id_nota_saida_desconto', ['sequencial_nota_saida_desconto']),
    'kaldo_ven.item_pedido_lote': ('id_item_pedido_lote', ['sequencial_item_pedido_lote']),
    'kaldo_ven.item_pedido_exportacao': ('id_item_pedido_exportacao', ['sequencial_item_pedido_exportacao']),
    'kaldo_ven.item_saida_produto': ('id_item_saida_produto', ['sequencial_item_saida_produto']),
    'kaldo_ven.item_saida_produto_lote': ('id_item_saida_produto_lote',
                                          ['sequencial_item_saida_lote', 'sequencial_item_saida_produto']),
    'kaldo_ven.grupo_icms': ('sequencial_grupo_icms', ['id_grupo_icms_regra', 'id_grupo_icms']),
}
# Columns of a table that once stood beside the one its statements name.
TWINS = {
    'kaldo_mat.nota_saida': ['sequencial_propriedade'],
    'kaldo_mat.nota_entrada': ['sequencial_propriedade'],
    'kaldo_ven.produto': ['id_grupo_icms'],
    'kaldo_fin.cliente': ['bloqueio_limite_cliente'],
}


def read(path):
    with open(path, encoding='utf-8') as f:
        return f.read()


def order(root, *args):
    return subprocess.run([sys.executable, ORDER, *args, root], capture_output=True, text=True)


def sources():
    for top in ('database', 'core', 'library', 'forms', 'invoicing', 'invoiced_notes', 'edoc', 'boleto',
                'layouts', 'orders', 'integrations', 'host', 'cli', 'tests', 'bench', 'tools'):
        for d, _, files in os.walk(os.path.join(SOURCE, top)):
            for f in files:
                if f.endswith(('.cpp', '.h', '.sql')) or top == 'tools':
                    yield os.path.join(d, f)


class Layout(unittest.TestCase):
    def test_the_order_loads_every_file_once(self):
        r = order(DATABASE, '--demo')
        self.assertEqual(r.returncode, 0, r.stderr)
        files = r.stdout.split()
        self.assertEqual(len(files), len(set(files)))
        self.assertTrue(files[0].endswith('schema/schemas.sql'))
        on_disk = sorted(os.path.join(d, f) for top in ('schema', 'packages', 'demo')
                         for d, _, fs in os.walk(os.path.join(DATABASE, top)) for f in fs if f.endswith('.sql'))
        self.assertEqual(sorted(os.path.normpath(f) for f in files), on_disk)

    def test_tables_come_after_the_tables_their_keys_name(self):
        files = order(DATABASE).stdout.split()
        place = {os.path.relpath(f, DATABASE): i for i, f in enumerate(files)}
        made = {}
        for f in files:
            for m in re.finditer(r'CREATE TABLE (\w+\.\w+)', read(f)):
                made[m.group(1).lower()] = os.path.relpath(f, DATABASE)
        for f in files:
            rel = os.path.relpath(f, DATABASE)
            for ref in re.findall(r'REFERENCES (\w+\.\w+)', read(f)):
                other = made[ref.lower()]
                if other != rel:
                    self.assertLess(place[other], place[rel], '%s needs %s' % (rel, other))

    def test_a_table_created_twice_is_refused_with_both_files(self):
        with tempfile.TemporaryDirectory() as tmp:
            copy = os.path.join(tmp, 'database')
            shutil.copytree(DATABASE, copy)
            with open(os.path.join(copy, 'schema', 'kaldo_ven', 'outra.sql'), 'w') as f:
                f.write('CREATE TABLE kaldo_ven.romaneio (x numeric);\n')
            r = order(copy)
            self.assertNotEqual(r.returncode, 0)
            self.assertIn('kaldo_ven.romaneio', r.stderr)
            self.assertIn('schema/kaldo_ven/romaneio.sql', r.stderr)
            self.assertIn('schema/kaldo_ven/outra.sql', r.stderr)

    def test_files_that_need_each_other_are_refused(self):
        with tempfile.TemporaryDirectory() as tmp:
            copy = os.path.join(tmp, 'database')
            shutil.copytree(DATABASE, copy)
            for a, b in (('a', 'b'), ('b', 'a')):
                with open(os.path.join(copy, 'schema', 'kaldo', 'ciclo_%s.sql' % a), 'w') as f:
                    f.write('CREATE TABLE kaldo.ciclo_%s (x numeric REFERENCES kaldo.ciclo_%s);\n' % (a, b))
            r = order(copy)
            self.assertNotEqual(r.returncode, 0)
            self.assertIn('need each other', r.stderr)

    def test_an_unlisted_demo_file_is_refused(self):
        with tempfile.TemporaryDirectory() as tmp:
            copy = os.path.join(tmp, 'database')
            shutil.copytree(DATABASE, copy)
            open(os.path.join(copy, 'demo', 'solta.sql'), 'w').close()
            r = order(copy, '--demo')
            self.assertNotEqual(r.returncode, 0)
            self.assertIn('solta.sql', r.stderr)

    def test_no_table_is_patched_or_created_conditionally(self):
        for d, _, files in os.walk(DATABASE):
            for f in files:
                if not f.endswith('.sql'): continue
                p = os.path.join(d, f)
                text = re.sub(r'--[^\n]*', '', read(p))
                rel = os.path.relpath(p, DATABASE)
                self.assertNotRegex(text, re.compile(r'\balter\s+table\b', re.I), rel)
                self.assertNotRegex(text, re.compile(r'\bcreate\s+(table|index|sequence|schema|view)\s+if\s+not\s+exists',
                                                     re.I), rel)
                if rel.startswith('schema' + os.sep) and rel != os.path.join('schema', 'schemas.sql'):
                    # a table's file is named after it (a per-session table after its view)
                    tables = re.findall(r'CREATE TABLE (\w+)\.(\w+)', text)
                    if tables:
                        names = {t for _, t in tables} | {t[:-len('_dados')] for _, t in tables if t.endswith('_dados')}
                        self.assertIn(f[:-4], names, rel)
                        self.assertEqual(os.path.basename(d), tables[0][0], rel)

    def test_no_statement_names_a_retired_table(self):
        pattern = re.compile(r'(?<![\w.])(' + '|'.join(re.escape(n) for n in RETIRED) + r')(?!\w)', re.I)
        found = []
        for p in sources():
            if p == os.path.abspath(__file__): continue
            try: text = read(p)
            except (UnicodeDecodeError, IsADirectoryError): continue
            for m in pattern.finditer(text):
                found.append('%s: %s (now %s)' % (os.path.relpath(p, SOURCE), m.group(1), RETIRED[m.group(1).lower()]))
        self.assertEqual(found, [])

    def test_tables_are_keyed_by_the_column_their_statements_name(self):
        tables = {}
        for d, _, files in os.walk(os.path.join(DATABASE, 'schema')):
            for f in files:
                if not f.endswith('.sql'): continue
                text = re.sub(r'--[^\n]*', '', read(os.path.join(d, f)))
                for m in re.finditer(r'CREATE TABLE (\w+\.\w+) \((.*?)\n\);', text, re.S):
                    body = m.group(2)
                    cols = {l.split()[0].lower() for l in body.split('\n')
                            if l.strip() and not re.match(r'\s*(CONSTRAINT|PRIMARY|UNIQUE|FOREIGN|CHECK)\b', l, re.I)}
                    key = re.search(r'PRIMARY KEY \(([^)]*)\)', body)
                    tables[m.group(1).lower()] = (cols, key.group(1).replace(' ', '').lower() if key else None)
        for table, (key, retired) in KEYS.items():
            with self.subTest(table=table):
                cols, primary = tables[table]
                self.assertEqual(primary, key)
                self.assertEqual(sorted(c for c in retired if c in cols), [])
        for table, retired in TWINS.items():
            with self.subTest(table=table):
                self.assertEqual(sorted(c for c in retired if c in tables[table][0]), [])


if __name__ == '__main__':
    unittest.main(verbosity=2)
