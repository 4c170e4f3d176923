-- The composition lines of a reception (milk valued by its components).
CREATE TABLE kaldo_coop.item_recebimento_composicao (
  id_item_recebimento_composicao numeric NOT NULL,
  id_recebimento_leite numeric,
  id_leite numeric,
  quantidade numeric,
  preco numeric,
  CONSTRAINT item_recebimento_composicao_pkey PRIMARY KEY (id_item_recebimento_composicao)
);
