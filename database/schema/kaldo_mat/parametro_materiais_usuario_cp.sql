-- The users of a company who may write off the divergences of its incoming
-- notes (after a second login): a rights table, kept by the administration.
CREATE TABLE kaldo_mat.parametro_materiais_usuario_cp (
  codigo_empresa numeric NOT NULL,
  usuario varchar(30) NOT NULL,
  CONSTRAINT parametro_materiais_usuario_cp_pkey PRIMARY KEY (codigo_empresa, usuario)
);
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_mat.parametro_materiais_usuario_cp TO kaldo_administrador;
