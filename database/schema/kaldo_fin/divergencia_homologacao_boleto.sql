-- The per-session rows behind KALDO_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO, keyed by
-- the backend so two sessions never see each other's rows.
CREATE TABLE kaldo_fin.divergencia_homologacao_boleto_dados (
  sessao text NOT NULL DEFAULT kaldo.sessao_atual(),
  sequencial_conta_corrente numeric,
  id_especie_cobranca numeric,
  sequencial_titulo_receber numeric,
  campo_alterado varchar(200),
  valor_antigo text,
  valor_novo text
);
CREATE INDEX divergencia_homologacao_boleto_sessao ON kaldo_fin.divergencia_homologacao_boleto_dados USING btree (sessao);
-- Only through the view: the table holds every session's rows.
REVOKE ALL ON kaldo_fin.divergencia_homologacao_boleto_dados FROM PUBLIC, kaldo_user;

-- A security barrier: a cheap function in the reader's WHERE never sees
-- another session's rows; the check keeps what is written through it in
-- this session.
CREATE VIEW kaldo_fin.divergencia_homologacao_boleto WITH (security_barrier) AS
  SELECT sequencial_conta_corrente, id_especie_cobranca, sequencial_titulo_receber, campo_alterado, valor_antigo,
         valor_novo
    FROM kaldo_fin.divergencia_homologacao_boleto_dados
   WHERE sessao = kaldo.sessao_atual()
  WITH CHECK OPTION;
