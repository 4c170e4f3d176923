-- The groups of materials within a family (a material's codigo_familia and codigo_grupo).
CREATE TABLE kaldo_mat.grupo (
  codigo_familia numeric NOT NULL,
  codigo_grupo numeric NOT NULL,
  descricao varchar(60),
  CONSTRAINT grupo_pkey PRIMARY KEY (codigo_familia, codigo_grupo)
);
