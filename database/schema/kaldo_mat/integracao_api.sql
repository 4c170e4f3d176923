-- KALDO_MAT: integration register, the outside services.
CREATE TABLE kaldo_mat.integracao_api (
  id_integracao_api numeric NOT NULL,
  nome varchar(100),
  url varchar(500),
  usuario varchar(200),
  senha varchar(200),
  token varchar(4000),
  validade_token timestamp(0),
  dominio varchar(200),
  CONSTRAINT integracao_api_pkey PRIMARY KEY (id_integracao_api)
);
-- Written by the administration only (users read it).
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_mat.integracao_api TO kaldo_administrador;
