-- Our name: stands in for what KALDO_VEN.PKG_DEVOLUCAO_PEDIDO.RELACIONA_INSTRUCAO
-- records, the collection instructions a merchandise return issued.
CREATE TABLE kaldo_ven.devolucao_pedido_instrucao (
  id_devolucao_pedido numeric NOT NULL,
  sequencial_instrucao_receber numeric NOT NULL,
  CONSTRAINT devolucao_pedido_instrucao_pkey PRIMARY KEY (id_devolucao_pedido, sequencial_instrucao_receber)
);
