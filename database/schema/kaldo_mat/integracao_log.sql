-- KALDO_MAT: integration register, one row per outside call.
CREATE SEQUENCE kaldo_mat.sq_integracao_log;
CREATE TABLE kaldo_mat.integracao_log (
  id_integracao_log numeric NOT NULL,
  id_integracao_recurso numeric,
  timestamp_log timestamp(0),
  identificador varchar(400),
  chave varchar(400),
  situacao varchar(100),
  json_envio text,
  json_retorno text,
  mensagem_retorno text,
  resolve_integracao numeric,
  id_resolve_integracao numeric,
  campo1 varchar(4000),
  data_criacao_log timestamp(0),
  CONSTRAINT integracao_log_pkey PRIMARY KEY (id_integracao_log),
  CONSTRAINT integracao_log_id_integracao_recurso_fkey FOREIGN KEY (id_integracao_recurso) REFERENCES kaldo_mat.integracao_recurso(id_integracao_recurso)
);
CREATE INDEX integracao_log_pendentes ON kaldo_mat.integracao_log (id_integracao_recurso, identificador, chave)
  WHERE resolve_integracao = 1;
