-- The users allowed an entry category whose UTILIZA_PERMISSAO_USUARIO is 1.
-- A right: only the administration role writes the rows.
CREATE TABLE kaldo_mat.categoria_entrada_usuario (
  sequencial_categoria_entrada numeric NOT NULL,
  usuario varchar(30) NOT NULL,
  CONSTRAINT categoria_entrada_usuario_pkey PRIMARY KEY (sequencial_categoria_entrada, usuario)
);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_mat.categoria_entrada_usuario FROM kaldo_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_mat.categoria_entrada_usuario TO kaldo_administrador;
