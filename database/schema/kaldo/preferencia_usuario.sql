CREATE SEQUENCE kaldo.sq_preferencia_usuario;

CREATE TABLE kaldo.preferencia_usuario (
  id_preferencia_usuario numeric NOT NULL,
  username varchar(30),
  form varchar(100),
  preferencia bytea,
  CONSTRAINT preferencia_usuario_pkey PRIMARY KEY (id_preferencia_usuario)
);
