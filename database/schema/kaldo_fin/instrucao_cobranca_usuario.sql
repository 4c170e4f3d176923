-- Stands in for the original's list of the users allowed to use a collection
-- instruction (read by KALDO_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO): an
-- instruction without rows is open to every user.
CREATE TABLE kaldo_fin.instrucao_cobranca_usuario (
  codigo_instrucao_cobranca numeric NOT NULL,
  usuario varchar(30) NOT NULL,
  CONSTRAINT instrucao_cobranca_usuario_pkey PRIMARY KEY (codigo_instrucao_cobranca, usuario)
);
-- Written by the administration only (users read it).
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_fin.instrucao_cobranca_usuario TO kaldo_administrador;
