-- Users who may print a freight letter again with its value.
CREATE TABLE kaldo_fis.parametros_usuario_2via (
  usuario varchar(30) NOT NULL,
  CONSTRAINT parametros_usuario_2via_pkey PRIMARY KEY (usuario)
);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_fis.parametros_usuario_2via FROM kaldo_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_fis.parametros_usuario_2via TO kaldo_administrador;
