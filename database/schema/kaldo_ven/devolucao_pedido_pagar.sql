-- The payable title that credits the client of a return.
CREATE SEQUENCE kaldo_ven.sq_devolucao_pedido_pagar START WITH 900000;

CREATE TABLE kaldo_ven.devolucao_pedido_pagar (
  id_devolucao_pedido_pagar numeric NOT NULL,
  id_devolucao_pedido numeric NOT NULL,
  sequencial_titulo_pagar numeric NOT NULL,
  CONSTRAINT devolucao_pedido_pagar_pkey PRIMARY KEY (id_devolucao_pedido_pagar)
);
