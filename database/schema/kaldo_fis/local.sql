-- Places where fixed assets stand, each optionally of a cost object.
CREATE TABLE kaldo_fis.local (
  id_local numeric NOT NULL,
  descricao varchar(60),
  codigo_objeto_custo numeric,
  CONSTRAINT local_pkey PRIMARY KEY (id_local)
);
