CREATE SEQUENCE kaldo_ven.sq_item_saida_produto_lote START WITH 900000;

-- The weighings of an item.
CREATE TABLE kaldo_ven.item_saida_produto_lote (
  id_item_saida_produto_lote numeric NOT NULL,
  id_item_saida_produto numeric,
  peso numeric,
  lote varchar(30),
  id_lote numeric,
  numero_caixa numeric,
  data_producao timestamp(0),
  CONSTRAINT item_saida_produto_lote_pkey PRIMARY KEY (id_item_saida_produto_lote)
);
CREATE INDEX item_saida_produto_lote_item ON kaldo_ven.item_saida_produto_lote USING btree (id_item_saida_produto);

