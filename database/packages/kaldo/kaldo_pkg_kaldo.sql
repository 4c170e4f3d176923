CREATE SCHEMA kaldo_pkg_kaldo;
GRANT USAGE ON SCHEMA kaldo_pkg_kaldo TO kaldo_user;

CREATE OR REPLACE FUNCTION kaldo_pkg_kaldo.get_empresa()
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT NULLIF(current_setting('kaldo.empresa', true), '')::numeric
$function$;

CREATE OR REPLACE FUNCTION kaldo_pkg_kaldo.get_no_delete()
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$ SELECT NULLIF(current_setting('kaldo.no_delete', true), '')::numeric $function$;

-- Rights of the base screens: 1 denies. Kept per session, as the package state was.
CREATE OR REPLACE FUNCTION kaldo_pkg_kaldo.get_no_insert()
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$ SELECT NULLIF(current_setting('kaldo.no_insert', true), '')::numeric $function$;

CREATE OR REPLACE FUNCTION kaldo_pkg_kaldo.get_no_update()
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$ SELECT NULLIF(current_setting('kaldo.no_update', true), '')::numeric $function$;

CREATE OR REPLACE FUNCTION kaldo_pkg_kaldo.set_empresa(p_empresa numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  PERFORM set_config('kaldo.empresa', COALESCE(p_empresa::text, ''), false);
END $function$;

-- The user the package's writes are made for (the session's own name).
CREATE OR REPLACE FUNCTION kaldo_pkg_kaldo.set_usuario(p_usuario character varying)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  PERFORM set_config('kaldo.usuario', COALESCE(p_usuario, ''), false);
END $function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_pkg_kaldo TO kaldo_user;
