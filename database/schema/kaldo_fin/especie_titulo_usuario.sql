-- The title species each user may use on payable titles.
CREATE TABLE kaldo_fin.especie_titulo_usuario (
  id_especie_titulo numeric NOT NULL,
  usuario varchar(30) NOT NULL,
  CONSTRAINT especie_titulo_usuario_pkey PRIMARY KEY (id_especie_titulo, usuario)
);
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_fin.especie_titulo_usuario TO kaldo_administrador;
