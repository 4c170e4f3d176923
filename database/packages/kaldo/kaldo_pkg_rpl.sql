CREATE SCHEMA kaldo_pkg_rpl;
GRANT USAGE ON SCHEMA kaldo_pkg_rpl TO kaldo_user;

CREATE OR REPLACE FUNCTION kaldo_pkg_rpl.disable_replication_mode()
 RETURNS void
 LANGUAGE plpgsql
AS $function$ BEGIN PERFORM set_config('kaldo.replicacao', '0', false); END $function$;

CREATE OR REPLACE FUNCTION kaldo_pkg_rpl.enable_replication_mode()
 RETURNS void
 LANGUAGE plpgsql
AS $function$ BEGIN PERFORM set_config('kaldo.replicacao', '1', false); END $function$;

CREATE OR REPLACE FUNCTION kaldo_pkg_rpl.replication_mode()
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$ SELECT COALESCE(NULLIF(current_setting('kaldo.replicacao', true), ''), '0')::numeric $function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_pkg_rpl TO kaldo_user;
