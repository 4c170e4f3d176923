-- Prices of a price table (the reference price table of the configuration).
-- Prices of price lists by product (the fiscal price list of the
-- configuration's TABELA_PAUTA among them); a table of price type "CO" holds
-- one row per product and payment condition.
CREATE TABLE kaldo_ven.item_preco (
  sequencial_tabela_preco numeric NOT NULL,
  sequencial_produto numeric NOT NULL,
  preco numeric,
  sequencial_condicao_pagamento numeric,
  preco_custo numeric,
  permite_desconto numeric,  -- 1: DESCONTO (%) reduces the price of the quantity bands
  desconto numeric,
  venda_liberada numeric,
  -- Our name: units of the table's product per unit ordered (calcula_fator).
  fator_unidade numeric,
  -- The prices the order item checks read (minimum, promotional, agreed,
  -- maximum) and the negotiated minimum weight.
  preco_tabela numeric,
  preco_minimo numeric,
  preco_minimo_tabela numeric,
  preco_maximo numeric,
  preco_promocao numeric,
  preco_acordo numeric,
  peso_minimo_negociado numeric
);
CREATE UNIQUE INDEX item_preco_chave ON kaldo_ven.item_preco USING btree
  (sequencial_tabela_preco, sequencial_produto, COALESCE(sequencial_condicao_pagamento, 0));

-- Stands in for the quantity bands of a table's product that the price view
-- reads: up to six bands, each with its upper quantity and the amount added
-- to the price in it.
CREATE TABLE kaldo_ven.item_preco_faixa (
  sequencial_tabela_preco numeric NOT NULL,
  sequencial_produto numeric NOT NULL,
  faixa numeric NOT NULL,  -- 1 to 6
  quantidade_maxima numeric,
  valor_desconto numeric,
  desconto numeric,
  CONSTRAINT item_preco_faixa_pkey PRIMARY KEY (sequencial_tabela_preco, sequencial_produto, faixa),
  CONSTRAINT item_preco_faixa_faixa CHECK (faixa BETWEEN 1 AND 6)
);
