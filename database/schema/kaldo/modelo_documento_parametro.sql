-- The run-time parameters of a document model, in ORDEM (also a list's
-- KALDO.CLAUSULA_IN key).
CREATE TABLE kaldo.modelo_documento_parametro (
  id_modelo_documento numeric NOT NULL REFERENCES kaldo.modelo_documento (id_modelo_documento),
  nome varchar(30) NOT NULL,
  label varchar(60),
  tipo varchar(30),
  valor_default varchar(200),
  tamanho numeric,
  ordem numeric,
  pesquisa_descricao numeric,
  parametro_interno numeric,
  id_modelo_documento_query numeric REFERENCES kaldo.modelo_documento_query (id_modelo_documento_query),
  CONSTRAINT modelo_documento_parametro_pkey PRIMARY KEY (id_modelo_documento, nome)
);
