-- Rows of ended sessions would stay in the per-session tables for ever:
-- a session purges them when it binds. A row belongs to a live session when
-- its backend still runs and started when the row says (a backend whose start
-- the owner cannot see keeps its rows). The caller's own rows always stay.
CREATE OR REPLACE FUNCTION kaldo.limpa_sessoes_encerradas()
 RETURNS void
 LANGUAGE plpgsql
 SECURITY DEFINER
 SET search_path TO 'pg_catalog', 'pg_temp'
AS $function$
DECLARE
  propria text := kaldo.sessao_atual();
BEGIN
  WITH vivas AS (
    SELECT a.pid::text AS pid, a.pid::text || '.' || extract(epoch FROM a.backend_start)::text AS sessao
      FROM pg_stat_get_activity(NULL) a)
  DELETE FROM kaldo.kaldo_session_dados d
   WHERE d.sessao <> propria
     AND NOT EXISTS (SELECT 1 FROM vivas v
                      WHERE v.pid = split_part(d.sessao, '.', 1) AND (v.sessao IS NULL OR v.sessao = d.sessao));
  WITH vivas AS (
    SELECT a.pid::text AS pid, a.pid::text || '.' || extract(epoch FROM a.backend_start)::text AS sessao
      FROM pg_stat_get_activity(NULL) a)
  DELETE FROM kaldo.clausula_in_dados d
   WHERE d.sessao <> propria
     AND NOT EXISTS (SELECT 1 FROM vivas v
                      WHERE v.pid = split_part(d.sessao, '.', 1) AND (v.sessao IS NULL OR v.sessao = d.sessao));
END $function$;
REVOKE ALL ON FUNCTION kaldo.limpa_sessoes_encerradas() FROM PUBLIC, kaldo_user;
GRANT EXECUTE ON FUNCTION kaldo.limpa_sessoes_encerradas() TO kaldo_user;
ALTER FUNCTION kaldo.limpa_sessoes_encerradas() OWNER TO kaldo_rotinas;
GRANT SELECT, DELETE ON kaldo.kaldo_session_dados, kaldo.clausula_in_dados TO kaldo_rotinas;
