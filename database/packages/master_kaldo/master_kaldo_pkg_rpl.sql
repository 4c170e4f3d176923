-- Stands in for KALDO.PKG_RPL@MASTER: the master's replication mode, a
-- session setting of its own.
CREATE SCHEMA master_kaldo_pkg_rpl;
GRANT USAGE ON SCHEMA master_kaldo_pkg_rpl TO kaldo_user;

CREATE OR REPLACE FUNCTION master_kaldo_pkg_rpl.disable_replication_mode()
 RETURNS void
 LANGUAGE plpgsql
AS $function$ BEGIN PERFORM set_config('kaldo.replicacao_master', '0', false); END $function$;

CREATE OR REPLACE FUNCTION master_kaldo_pkg_rpl.enable_replication_mode()
 RETURNS void
 LANGUAGE plpgsql
AS $function$ BEGIN PERFORM set_config('kaldo.replicacao_master', '1', false); END $function$;

CREATE OR REPLACE FUNCTION master_kaldo_pkg_rpl.replication_mode()
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$ SELECT COALESCE(NULLIF(current_setting('kaldo.replicacao_master', true), ''), '0')::numeric $function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA master_kaldo_pkg_rpl TO kaldo_user;
