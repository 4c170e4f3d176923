-- Freight prices of a company per destination city and freight kind.
CREATE TABLE kaldo_pec.preco_frete (
  id_preco_frete numeric NOT NULL,
  codigo_empresa numeric,
  codigo_cidade numeric,
  tipo_frete varchar(1),
  valor numeric,
  CONSTRAINT preco_frete_pkey PRIMARY KEY (id_preco_frete)
);
