CREATE TABLE kaldo_ven.item_saida_produto_lote (
  sequencial_item_saida_lote numeric NOT NULL,
  sequencial_item_saida_produto numeric,
  peso numeric,
  lote varchar(30),
  CONSTRAINT item_saida_produto_lote_pkey PRIMARY KEY (sequencial_item_saida_lote)
);
