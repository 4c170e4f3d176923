-- KALDO_MAT: integration register, the operations of an API.
-- Stands in for the key's generator of the administration tool that keeps
-- the register (the library never creates resources).
CREATE SEQUENCE kaldo_mat.sq_integracao_recurso;
CREATE TABLE kaldo_mat.integracao_recurso (
  id_integracao_api numeric,
  nome_recurso varchar(100),
  id_integracao_recurso numeric NOT NULL DEFAULT nextval('kaldo_mat.sq_integracao_recurso'),
  stored_procedure varchar(500),
  frequencia numeric,
  id_job numeric,
  resolve_automatico numeric,
  ponteiro_integracao timestamp(0),
  ultima_mensagem varchar(4000),
  CONSTRAINT integracao_recurso_pkey PRIMARY KEY (id_integracao_recurso),
  CONSTRAINT integracao_recurso_id_integracao_api_fkey FOREIGN KEY (id_integracao_api) REFERENCES kaldo_mat.integracao_api(id_integracao_api)
);
-- Written by the administration only (users read it).
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_mat.integracao_recurso TO kaldo_administrador;
