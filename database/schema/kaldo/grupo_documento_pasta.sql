-- The folders of document models and the group that reaches each.
CREATE TABLE kaldo.grupo_documento_pasta (
  id_grupo_documento_pasta numeric NOT NULL,
  id_grupo_documento numeric NOT NULL REFERENCES kaldo.grupo_documento (id_grupo_documento),
  descricao varchar(100),
  CONSTRAINT grupo_documento_pasta_pkey PRIMARY KEY (id_grupo_documento_pasta)
);
