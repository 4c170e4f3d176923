-- The order that re-invoices the goods of a return.
CREATE SEQUENCE kaldo_ven.sq_devolucao_pedido_refaturado START WITH 900000;

CREATE TABLE kaldo_ven.devolucao_pedido_refaturado (
  id_devolucao_pedido_refaturado numeric NOT NULL,
  id_devolucao_pedido numeric NOT NULL,
  sequencial_pedido numeric NOT NULL,
  CONSTRAINT devolucao_pedido_refaturado_pkey PRIMARY KEY (id_devolucao_pedido_refaturado)
);
