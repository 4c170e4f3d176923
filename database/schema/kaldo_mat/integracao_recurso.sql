CREATE TABLE kaldo_mat.integracao_recurso (
  id_integracao_api numeric,
  nome_recurso varchar(100),
  CONSTRAINT integracao_recurso_id_integracao_api_fkey FOREIGN KEY (id_integracao_api) REFERENCES kaldo_mat.integracao_api(id_integracao_api)
);
