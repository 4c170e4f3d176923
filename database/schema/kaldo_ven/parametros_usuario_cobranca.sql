-- The users of a company's credit and collection department (they may delete
-- other users' follow-up comments when the sales parameters allow it).
CREATE TABLE kaldo_ven.parametros_usuario_cobranca (
  codigo_empresa numeric NOT NULL,
  usuario varchar(30) NOT NULL,
  CONSTRAINT parametros_usuario_cobranca_pkey PRIMARY KEY (codigo_empresa, usuario)
);
-- Written by the administration only (users read it).
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_ven.parametros_usuario_cobranca TO kaldo_administrador;
