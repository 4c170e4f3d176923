-- Models of assets, each of a brand.
CREATE TABLE kaldo_fis.modelo_bem (
  id_modelo_bem numeric NOT NULL,
  id_marca_bem numeric,
  codigo_modelo_bem varchar(20),
  descricao varchar(60),
  CONSTRAINT modelo_bem_pkey PRIMARY KEY (id_modelo_bem)
);
