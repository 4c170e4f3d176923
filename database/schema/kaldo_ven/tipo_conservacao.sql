-- How a product is kept (RESFRIADO, CONGELADO ...).
CREATE TABLE kaldo_ven.tipo_conservacao (
  id_tipo_conservacao numeric NOT NULL,
  descricao varchar(60),
  CONSTRAINT tipo_conservacao_pkey PRIMARY KEY (id_tipo_conservacao)
);
