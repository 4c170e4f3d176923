CREATE SEQUENCE kaldo.sq_usuario_preferencias;

CREATE TABLE kaldo.usuario_preferencias (
  id_usuario_preferencias numeric NOT NULL,
  utiliza_impressao_edoc numeric,
  impressora varchar(200),
  id_entidade numeric,
  CONSTRAINT usuario_preferencias_pkey PRIMARY KEY (id_usuario_preferencias)
);
