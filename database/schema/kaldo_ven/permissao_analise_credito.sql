-- Users' rights in the credit analysis, per company.
CREATE TABLE kaldo_ven.permissao_analise_credito (
  codigo_empresa numeric NOT NULL,
  username varchar(30) NOT NULL,
  solicitar_credito numeric,
  CONSTRAINT permissao_analise_credito_pkey PRIMARY KEY (codigo_empresa, username)
);
-- Written by the administration only (users read it).
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_ven.permissao_analise_credito TO kaldo_administrador;
