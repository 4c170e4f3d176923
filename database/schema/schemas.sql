-- Roles are cluster-wide: create them once, whatever database is being built.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kaldo_user') THEN
    -- The application role the library enables after connecting; no login.
    CREATE ROLE kaldo_user NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kaldo_administrador') THEN
    -- The administration role: the only one that writes the installation's
    -- parameter tables and the users' rights; no login, granted to whoever
    -- administers. It reads and does all the application role does.
    CREATE ROLE kaldo_administrador NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kaldo_rotinas') THEN
    -- Owner of the routines that run as their owner (SECURITY DEFINER): no
    -- login, no superuser, only the grants each routine's file gives it.
    CREATE ROLE kaldo_rotinas NOLOGIN;
  END IF;
END $$;
GRANT kaldo_user TO kaldo_administrador;
-- The per-session routines tell sessions apart by their backend's start,
-- which only a reader of every session's statistics sees.
GRANT pg_read_all_stats TO kaldo_rotinas;
ALTER ROLE kaldo_rotinas NOLOGIN NOSUPERUSER INHERIT;

CREATE SCHEMA kaldo;
CREATE SCHEMA kaldo_ven;
CREATE SCHEMA kaldo_mat;
CREATE SCHEMA kaldo_fin;
CREATE SCHEMA kaldo_fis;
CREATE SCHEMA kaldo_nfe;
CREATE SCHEMA kaldo_pdv;
CREATE SCHEMA kaldo_rh;
CREATE SCHEMA kaldo_pec;
CREATE SCHEMA kaldo_ger;
CREATE SCHEMA kaldo_fro;
CREATE SCHEMA kaldo_pcp;
CREATE SCHEMA kaldo_man;
CREATE SCHEMA kaldo_coop;
CREATE SCHEMA kaldo_agr;
CREATE SCHEMA kaldo_acad;
-- The master database of a replicated installation (reached as @MASTER):
-- shadows of its tables in this database, empty when there is no master.
CREATE SCHEMA master_kaldo_ven;
CREATE SCHEMA master_kaldo_fin;
CREATE SCHEMA master_kaldo_pcp;

DO $$
DECLARE s text;
BEGIN
  FOREACH s IN ARRAY ARRAY['kaldo','kaldo_ven','kaldo_mat','kaldo_fin','kaldo_fis','kaldo_nfe',
      'kaldo_pdv','kaldo_rh','kaldo_pec','kaldo_ger','kaldo_fro','kaldo_pcp','kaldo_man',
      'kaldo_coop','kaldo_agr','kaldo_acad','master_kaldo_ven','master_kaldo_fin','master_kaldo_pcp'] LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO kaldo_user', s);
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO kaldo_administrador', s);
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO kaldo_rotinas', s);
    -- Users read every table; what they write is database/grants.
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT SELECT ON TABLES TO kaldo_user', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO kaldo_user', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT EXECUTE ON FUNCTIONS TO kaldo_user', s);
  END LOOP;
END $$;
