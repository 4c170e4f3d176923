-- A distribution (grouping) order: the order that invoices the orders of its
-- items (ITEM_DISTRIBUICAO_PEDIDO) at once, and when the grouping was made.
CREATE TABLE kaldo_ven.distribuicao_pedido (
  id_distribuicao_pedido numeric NOT NULL,
  sequencial_pedido numeric,
  data_criacao timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  CONSTRAINT distribuicao_pedido_pkey PRIMARY KEY (id_distribuicao_pedido)
);
