-- Card transactions of an order (the latest one is paid with).
CREATE TABLE kaldo_ven.historico_transacao_cartao (
  id_historico_transacao_cartao numeric NOT NULL,
  sequencial_pedido numeric NOT NULL,
  bandeira varchar(30),
  codigo_autorizacao varchar(30),
  cnpj_credenciadora varchar(14),
  CONSTRAINT historico_transacao_cartao_pkey PRIMARY KEY (id_historico_transacao_cartao)
);
