-- Stands in for the original's users allowed to a settlement kind, which
-- KALDO_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO reads: a kind without rows is
-- open to everyone.
CREATE TABLE kaldo_fin.tipo_baixa_usuario (
  codigo_tipo_baixa numeric NOT NULL,
  usuario varchar(30) NOT NULL,
  CONSTRAINT tipo_baixa_usuario_pkey PRIMARY KEY (codigo_tipo_baixa, usuario)
);
-- Written by the administration only (users read it).
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_fin.tipo_baixa_usuario TO kaldo_administrador;
