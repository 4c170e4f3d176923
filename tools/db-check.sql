-- Run by tools/db after the schema and packages are loaded: every SQL function
-- is created again with its body checked, now that every name it uses exists.
SET check_function_bodies = on;
DO $check$
DECLARE f record;
BEGIN
  FOR f IN SELECT p.oid, p.oid::regprocedure AS sig FROM pg_proc p
             JOIN pg_namespace n ON n.oid = p.pronamespace
             JOIN pg_language l ON l.oid = p.prolang
            WHERE n.nspname LIKE 'kaldo%' AND l.lanname = 'sql' LOOP
    BEGIN
      EXECUTE pg_get_functiondef(f.oid);
    EXCEPTION WHEN OTHERS THEN
      RAISE EXCEPTION 'function % does not compile: %', f.sig, SQLERRM;
    END;
  END LOOP;
END $check$;
