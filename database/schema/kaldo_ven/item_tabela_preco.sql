-- Product prices of a price table (the fiscal price list among them).
CREATE TABLE kaldo_ven.item_tabela_preco (
  id_item_tabela_preco numeric NOT NULL,
  sequencial_tabela_preco numeric,
  sequencial_produto numeric,
  preco numeric,
  CONSTRAINT item_tabela_preco_pkey PRIMARY KEY (id_item_tabela_preco)
);
