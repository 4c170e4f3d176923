-- Companies each user may see (the duplicata print reads them).
CREATE TABLE kaldo.empresas_permitidas_dados (
  usuario varchar(30),
  codigo_empresa numeric
);

CREATE VIEW kaldo.empresas_permitidas AS
  SELECT codigo_empresa FROM kaldo.empresas_permitidas_dados WHERE usuario = upper(session_user);
