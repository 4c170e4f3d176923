-- The per-session tables of the original are private to the connection:
-- the rows carry the session that wrote them and a view shows only the
-- current session's. A session is its backend and the backend's start, so a
-- reused process id never sees an old session's rows. It runs as its owner:
-- after SET ROLE the backend's start is hidden from the new role, and the
-- session must stay the same whatever role reads it.
CREATE OR REPLACE FUNCTION kaldo.sessao_atual() RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT pg_backend_pid()::text || '.' ||
         COALESCE((SELECT extract(epoch FROM backend_start)::text
                     FROM pg_stat_get_activity(pg_backend_pid()) LIMIT 1), '')
$$;

CREATE TABLE IF NOT EXISTS kaldo.kaldo_session_dados (
  sessao  text NOT NULL DEFAULT kaldo.sessao_atual(),
  name    varchar(200),
  c_value varchar(4000),
  n_value numeric
);
CREATE INDEX IF NOT EXISTS kaldo_session_dados_sessao ON kaldo.kaldo_session_dados (sessao);

-- Connection parameters the host leaves for the library ("*BDE*" rows).
CREATE OR REPLACE VIEW kaldo.kaldo_session AS
  SELECT name, c_value, n_value
    FROM kaldo.kaldo_session_dados
   WHERE sessao = kaldo.sessao_atual();
