-- Items of a platform order distributed to its stores.
CREATE TABLE kaldo_ven.item_distribuicao_pedido (
  id_item_distribuicao_pedido numeric NOT NULL,
  id_distribuicao_pedido numeric,  -- the grouping the order's item went into
  sequencial_pedido numeric,
  sequencial_item_pedido numeric,
  quantidade numeric,
  CONSTRAINT item_distribuicao_pedido_pkey PRIMARY KEY (id_item_distribuicao_pedido)
);
CREATE INDEX item_distribuicao_pedido_pedido ON kaldo_ven.item_distribuicao_pedido USING btree (sequencial_pedido);
