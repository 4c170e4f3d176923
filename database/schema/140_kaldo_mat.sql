-- KALDO_MAT: integration register.
CREATE TABLE IF NOT EXISTS kaldo_mat.integracao_api (
  id_integracao_api numeric PRIMARY KEY,
  nome              varchar(100),
  url               varchar(500)
);

CREATE TABLE IF NOT EXISTS kaldo_mat.integracao_recurso (
  id_integracao_api numeric REFERENCES kaldo_mat.integracao_api,
  nome_recurso      varchar(100)
);
