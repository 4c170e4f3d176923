-- The families of materials (a material's codigo_familia).
CREATE TABLE kaldo_mat.familia (
  codigo_familia numeric NOT NULL,
  descricao varchar(60),
  CONSTRAINT familia_pkey PRIMARY KEY (codigo_familia)
);
