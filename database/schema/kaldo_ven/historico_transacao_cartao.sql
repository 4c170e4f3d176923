-- Card transactions of an order (the latest one is paid with): one row per
-- checkout step, shown by the card history dialog.
CREATE SEQUENCE kaldo_ven.sq_historico_transacao_cartao;
CREATE TABLE kaldo_ven.historico_transacao_cartao (
  id_historico_transacao_cartao numeric NOT NULL,
  sequencial_pedido numeric NOT NULL,
  bandeira varchar(30),
  codigo_autorizacao varchar(30),
  cnpj_credenciadora varchar(14),
  operacao varchar(1),
  data timestamp(0),
  data_evento timestamp(0),
  vigencia_autorizacao timestamp(0),
  valor numeric,
  status numeric,
  link_preautorizacao varchar(500),
  motivo varchar(10),
  CONSTRAINT historico_transacao_cartao_pkey PRIMARY KEY (id_historico_transacao_cartao)
);
CREATE INDEX historico_transacao_cartao_pedido ON kaldo_ven.historico_transacao_cartao (sequencial_pedido);
