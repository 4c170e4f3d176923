-- Companies each user may see (the duplicata print and kaldo.permissao_empresa
-- read them). A right: only the administration role writes the rows; the
-- application role reads its own user's through the view.
CREATE TABLE kaldo.empresas_permitidas_dados (
  usuario varchar(30),
  codigo_empresa numeric
);
REVOKE ALL ON kaldo.empresas_permitidas_dados FROM PUBLIC, kaldo_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo.empresas_permitidas_dados TO kaldo_administrador;

-- A security barrier: a cheap function in the reader's WHERE never sees
-- another user's rows.
CREATE VIEW kaldo.empresas_permitidas WITH (security_barrier) AS
  SELECT codigo_empresa FROM kaldo.empresas_permitidas_dados WHERE usuario = upper(session_user);
REVOKE ALL ON kaldo.empresas_permitidas FROM PUBLIC, kaldo_user;
GRANT SELECT ON kaldo.empresas_permitidas TO kaldo_user;
