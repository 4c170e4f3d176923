-- Document groups: who may reach the document models of a folder.
CREATE TABLE kaldo.grupo_documento (
  id_grupo_documento numeric NOT NULL,
  descricao varchar(100),
  CONSTRAINT grupo_documento_pkey PRIMARY KEY (id_grupo_documento)
);
