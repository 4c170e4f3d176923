-- How the texts of a bank's statements map to the bank histories of credits
-- and debits, kept in the bank registry.
CREATE SEQUENCE kaldo_fin.sq_histor_conciliacao_extrato;

CREATE TABLE kaldo_fin.historico_conciliacao_extrato (
  id_histor_conciliacao_extrato numeric NOT NULL,
  codigo_banco numeric,
  historico_correspondente varchar(100),
  codigo_historico_bancario numeric,      -- used for credits: species type "C"
  codigo_historico_bancario_deb numeric,  -- used for debits: species type "D"
  atualiza_extrato numeric,
  forma_busca_hist_bancario numeric,      -- 0 the exact text, 1 a text that begins so
  CONSTRAINT historico_conciliacao_extrato_pkey PRIMARY KEY (id_histor_conciliacao_extrato)
);
CREATE INDEX historico_conciliacao_extrato_banco ON kaldo_fin.historico_conciliacao_extrato (codigo_banco);
