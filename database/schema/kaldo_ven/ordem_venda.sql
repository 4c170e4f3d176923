-- Export sales orders; CODIGO_MOEDA is the currency index (kaldo_fin.indice) they are priced in.
CREATE TABLE kaldo_ven.ordem_venda (
  id_ordem_venda numeric NOT NULL,
  codigo_moeda numeric,
  descricao varchar(60),
  CONSTRAINT ordem_venda_pkey PRIMARY KEY (id_ordem_venda)
);
