-- Brands of assets.
CREATE TABLE kaldo_fis.marca_bem (
  id_marca_bem numeric NOT NULL,
  descricao varchar(60),
  codigo_marca_bem varchar(20),
  CONSTRAINT marca_bem_pkey PRIMARY KEY (id_marca_bem)
);
