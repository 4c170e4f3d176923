-- The database users of a document group (matched with LIKE against the user).
CREATE TABLE kaldo.grupo_documento_usuario (
  id_grupo_documento numeric NOT NULL REFERENCES kaldo.grupo_documento (id_grupo_documento),
  usuario varchar(30) NOT NULL,
  CONSTRAINT grupo_documento_usuario_pkey PRIMARY KEY (id_grupo_documento, usuario)
);
-- Written by the administration only (users read it).
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo.grupo_documento_usuario TO kaldo_administrador;
