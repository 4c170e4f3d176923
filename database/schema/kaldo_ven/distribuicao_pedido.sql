-- Groupings of platform orders: the order each grouping was turned into.
CREATE TABLE kaldo_ven.distribuicao_pedido (
  id_distribuicao_pedido numeric NOT NULL,
  sequencial_pedido numeric,
  data_criacao timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  CONSTRAINT distribuicao_pedido_pkey PRIMARY KEY (id_distribuicao_pedido)
);
