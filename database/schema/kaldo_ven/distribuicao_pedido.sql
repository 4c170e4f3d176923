-- A distribution (grouping) order: the order that invoices the orders of its
-- items (ITEM_DISTRIBUICAO_PEDIDO) at once.
CREATE TABLE kaldo_ven.distribuicao_pedido (
  id_distribuicao_pedido numeric NOT NULL,
  sequencial_pedido numeric NOT NULL,
  CONSTRAINT distribuicao_pedido_pkey PRIMARY KEY (id_distribuicao_pedido)
);
