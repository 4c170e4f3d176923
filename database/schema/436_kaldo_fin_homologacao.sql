-- Homologation of each (collection kind, account) boleto configuration: the
-- enciphered key of the configuration, its history, and the divergences of
-- the last check. The divergences are the session's own, like the selection
-- lists: a check empties, counts and reports only its session's rows.
CREATE SEQUENCE IF NOT EXISTS kaldo_fin.sq_homologacao_boleto;
ALTER TABLE kaldo_fin.homologacao_boleto
  ADD COLUMN IF NOT EXISTS id_homologacao_boleto numeric DEFAULT nextval('kaldo_fin.sq_homologacao_boleto'),
  ADD COLUMN IF NOT EXISTS data_chave_boleto     timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_chave_boleto  varchar(30),
  ADD COLUMN IF NOT EXISTS versao_chave_boleto   numeric;
ALTER TABLE kaldo_fin.homologacao_boleto ALTER COLUMN chave_boleto TYPE text;

CREATE SEQUENCE IF NOT EXISTS kaldo_fin.sq_historico_homologacao;
CREATE TABLE IF NOT EXISTS kaldo_fin.historico_homologacao (
  id_historico_homologacao numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.historico_homologacao
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric,
  ADD COLUMN IF NOT EXISTS id_especie_cobranca       numeric,
  ADD COLUMN IF NOT EXISTS tipo                      varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric,
  ADD COLUMN IF NOT EXISTS usuario                   varchar(30),
  ADD COLUMN IF NOT EXISTS data                      timestamp(0);

CREATE TABLE IF NOT EXISTS kaldo_fin.divergencia_homologacao_boleto_dados (
  sessao text NOT NULL DEFAULT kaldo.sessao_atual()
);
ALTER TABLE kaldo_fin.divergencia_homologacao_boleto_dados
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric,
  ADD COLUMN IF NOT EXISTS id_especie_cobranca       numeric,
  ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric,
  ADD COLUMN IF NOT EXISTS campo_alterado            varchar(200),
  ADD COLUMN IF NOT EXISTS valor_antigo              text,
  ADD COLUMN IF NOT EXISTS valor_novo                text;
CREATE INDEX IF NOT EXISTS divergencia_homologacao_boleto_sessao
  ON kaldo_fin.divergencia_homologacao_boleto_dados (sessao);
CREATE OR REPLACE VIEW kaldo_fin.divergencia_homologacao_boleto AS
  SELECT sequencial_conta_corrente, id_especie_cobranca, sequencial_titulo_receber, campo_alterado, valor_antigo,
         valor_novo
    FROM kaldo_fin.divergencia_homologacao_boleto_dados
   WHERE sessao = kaldo.sessao_atual();
