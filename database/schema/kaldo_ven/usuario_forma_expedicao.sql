-- The users who may change an order item's shipping mode in a company that
-- locks it (parametros.bloqueia_forma_expedicao = 1).
CREATE TABLE kaldo_ven.usuario_forma_expedicao (
  codigo_empresa numeric NOT NULL,
  usuario varchar(30) NOT NULL,
  CONSTRAINT usuario_forma_expedicao_pkey PRIMARY KEY (codigo_empresa, usuario)
);
-- Written by the administration only (users read it).
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_ven.usuario_forma_expedicao TO kaldo_administrador;
