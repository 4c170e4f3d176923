-- KALDO_MAT: integration register.
CREATE TABLE kaldo_mat.integracao_api (
  id_integracao_api numeric NOT NULL,
  nome varchar(100),
  url varchar(500),
  CONSTRAINT integracao_api_pkey PRIMARY KEY (id_integracao_api)
);
