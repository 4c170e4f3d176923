-- Selection lists handed between screens, layouts and SQL. Private to the
-- session like KALDO_SESSION: the rows carry the session that wrote them and
-- the view shows, updates and deletes only the current session's rows.
CREATE TABLE kaldo.clausula_in_dados (
  sessao text NOT NULL DEFAULT kaldo.sessao_atual(),
  chave numeric,
  numero numeric,
  caracter varchar(4000),
  data timestamp(0)
);
CREATE INDEX clausula_in_dados_sessao ON kaldo.clausula_in_dados USING btree (sessao, chave);
REVOKE ALL ON kaldo.clausula_in_dados FROM PUBLIC, kaldo_user;

-- A simple view: inserts go to the table (taking the session from the
-- column default), updates and deletes reach only this session's rows.
-- A security barrier: a cheap function in the reader's WHERE never sees
-- another session's rows; the check keeps what is written through it in
-- this session.
CREATE VIEW kaldo.clausula_in WITH (security_barrier) AS
  SELECT chave, numero, caracter, data
    FROM kaldo.clausula_in_dados
   WHERE sessao = kaldo.sessao_atual()
  WITH CHECK OPTION;
