-- A merchandise return of an order; the orders that re-invoice its goods are
-- in devolucao_pedido_refaturado.
CREATE SEQUENCE kaldo_ven.sq_devolucao_pedido START WITH 900000;

CREATE TABLE kaldo_ven.devolucao_pedido (
  id_devolucao_pedido numeric NOT NULL,
  sequencial_pedido numeric,  -- the returned order
  data timestamp(0),
  CONSTRAINT devolucao_pedido_pkey PRIMARY KEY (id_devolucao_pedido)
);
