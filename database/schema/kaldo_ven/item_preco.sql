-- Prices of a price table (the reference price table of the configuration).
-- Prices of price lists by product (the fiscal price list of the
-- configuration's TABELA_PAUTA among them).
CREATE TABLE kaldo_ven.item_preco (
  sequencial_tabela_preco numeric NOT NULL,
  sequencial_produto numeric NOT NULL,
  preco numeric,
  -- Our name: units of the table's product per unit ordered (calcula_fator).,
  fator_unidade numeric,
  CONSTRAINT item_preco_pkey PRIMARY KEY (sequencial_tabela_preco, sequencial_produto)
);
