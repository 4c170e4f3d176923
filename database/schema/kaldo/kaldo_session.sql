-- The per-session rows behind KALDO.KALDO_SESSION, keyed by the backend.
CREATE TABLE kaldo.kaldo_session_dados (
  sessao text NOT NULL DEFAULT kaldo.sessao_atual(),
  name varchar(200),
  c_value varchar(4000),
  n_value numeric
);
CREATE INDEX kaldo_session_dados_sessao ON kaldo.kaldo_session_dados USING btree (sessao);
REVOKE ALL ON kaldo.kaldo_session_dados FROM PUBLIC, kaldo_user;

-- Connection parameters the host leaves for the library ("*BDE*" rows).
-- A security barrier: a cheap function in the reader's WHERE never sees
-- another session's rows; the check keeps what is written through it in
-- this session.
CREATE VIEW kaldo.kaldo_session WITH (security_barrier) AS
  SELECT name, c_value, n_value
    FROM kaldo.kaldo_session_dados
   WHERE sessao = kaldo.sessao_atual()
  WITH CHECK OPTION;
