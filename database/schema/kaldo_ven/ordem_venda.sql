-- Export sales orders; CODIGO_MOEDA is the currency index (kaldo_fin.indice) they are priced in,
-- VALOR_ADIANTAMENTO what the buyer paid in advance (taken off the printed note's net value).
CREATE TABLE kaldo_ven.ordem_venda (
  id_ordem_venda numeric NOT NULL,
  codigo_moeda numeric,
  descricao varchar(60),
  codigo_empresa numeric,
  valor_adiantamento numeric,
  CONSTRAINT ordem_venda_pkey PRIMARY KEY (id_ordem_venda)
);

-- The products a sales order covers.
CREATE TABLE kaldo_ven.ordem_venda_item (
  id_ordem_venda numeric NOT NULL,
  sequencial_produto numeric NOT NULL,
  quantidade numeric,
  CONSTRAINT ordem_venda_item_pkey PRIMARY KEY (id_ordem_venda, sequencial_produto)
);
