-- Document models: a report template (TIPO "R") or a word-processor file
-- written to disk under NOME_ARQUIVO, kept in MODELO.
CREATE TABLE kaldo.modelo_documento (
  id_modelo_documento numeric NOT NULL,
  descricao varchar(100),
  tipo varchar(1),
  nome_arquivo varchar(200),
  modelo bytea,
  id_grupo_documento_pasta numeric REFERENCES kaldo.grupo_documento_pasta (id_grupo_documento_pasta),
  CONSTRAINT modelo_documento_pkey PRIMARY KEY (id_modelo_documento)
);
-- Written by the administration only (users read it).
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo.modelo_documento TO kaldo_administrador;
