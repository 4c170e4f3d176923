-- KALDO_FIS.INCONSISTENCIA_CONTABILIZACAO: the failed postings of the
-- session's on-line accounting, written by the accounting package and read by
-- the error handler's list. Per session, as the other session tables: the rows
-- carry their session and the view shows only the current one's.
CREATE TABLE kaldo_fis.inconsistencia_contabilizacao_dados (
  sessao text NOT NULL DEFAULT kaldo.sessao_atual(),
  codigo_empresa numeric,
  data timestamp(0),
  chave numeric,
  especie varchar(30),
  documento varchar(60),
  descricao_erro varchar(4000)
);
CREATE INDEX inconsistencia_contabilizacao_dados_sessao ON kaldo_fis.inconsistencia_contabilizacao_dados USING btree (sessao);
-- Only through the view: the table holds every session's rows.
REVOKE ALL ON kaldo_fis.inconsistencia_contabilizacao_dados FROM PUBLIC, kaldo_user;

-- A security barrier: a cheap function in the reader's WHERE never sees
-- another session's rows; the check keeps what is written through it in
-- this session.
CREATE VIEW kaldo_fis.inconsistencia_contabilizacao WITH (security_barrier) AS
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM kaldo_fis.inconsistencia_contabilizacao_dados
   WHERE sessao = kaldo.sessao_atual()
  WITH CHECK OPTION;
