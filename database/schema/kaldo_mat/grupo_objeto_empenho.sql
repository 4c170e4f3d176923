-- The consumption accounts a material group without an account of its own allows.
CREATE TABLE kaldo_mat.grupo_objeto_empenho (
  codigo_familia numeric NOT NULL,
  codigo_grupo numeric NOT NULL,
  codigo_empenho numeric NOT NULL,
  CONSTRAINT grupo_objeto_empenho_pkey PRIMARY KEY (codigo_familia, codigo_grupo, codigo_empenho)
);
