-- The queries of a document model: data queries (their columns are the
-- placeholders; a master query for details) and parameter searches (PESQUISA 1).
CREATE TABLE kaldo.modelo_documento_query (
  id_modelo_documento_query numeric NOT NULL,
  id_modelo_documento numeric NOT NULL REFERENCES kaldo.modelo_documento (id_modelo_documento),
  nome varchar(30),
  comando_sql text,
  pesquisa numeric,
  id_query_master numeric,
  CONSTRAINT modelo_documento_query_pkey PRIMARY KEY (id_modelo_documento_query)
);
