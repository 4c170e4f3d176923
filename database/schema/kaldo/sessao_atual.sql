-- The per-session tables of the original are private to the connection:
-- the rows carry the session that wrote them and a view shows only the
-- current session's. A session is its backend and the backend's start, so a
-- reused process id never sees an old session's rows. It runs as its owner:
-- after SET ROLE the backend's start is hidden from the new role, and the
-- session must stay the same whatever role reads it.
CREATE OR REPLACE FUNCTION kaldo.sessao_atual()
 RETURNS text
 LANGUAGE sql
 STABLE PARALLEL SAFE SECURITY DEFINER
 SET search_path TO 'pg_catalog'
AS $function$
  SELECT pg_backend_pid()::text || '.' ||
         COALESCE((SELECT extract(epoch FROM backend_start)::text
                     FROM pg_stat_get_activity(pg_backend_pid()) LIMIT 1), '')
$function$;
-- Its owner reads every backend's start (pg_read_all_stats), nothing else.
ALTER FUNCTION kaldo.sessao_atual() OWNER TO kaldo_rotinas;
