CREATE TABLE kaldo_ven.produto_origem_combustivel (
  id_produto_origem_combustivel numeric NOT NULL,
  sequencial_produto numeric NOT NULL,
  indicador_exportacao numeric,
  uf_origem_produtor varchar(2),
  percentual_origem_uf numeric,
  CONSTRAINT produto_origem_combustivel_pkey PRIMARY KEY (id_produto_origem_combustivel)
);
