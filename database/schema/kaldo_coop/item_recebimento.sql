-- The milk lines of a reception: the converted quantity and its price.
CREATE TABLE kaldo_coop.item_recebimento (
  id_item_recebimento numeric NOT NULL,
  id_recebimento_leite numeric,
  id_leite numeric,
  quantidade_convertida numeric,
  preco_leite numeric,
  CONSTRAINT item_recebimento_pkey PRIMARY KEY (id_item_recebimento)
);
