-- KALDO: the group's plants; DBLINK names the link to a plant's own database.
-- Here a link L is the shadow schemas L_kaldo_pec, L_kaldo_ven, L_kaldo_fin
-- and L_kaldo_fis (foreign tables an installation fills through postgres_fdw).
CREATE TABLE kaldo.unidade (
  id_unidade numeric NOT NULL,
  codigo_empresa numeric,
  descricao varchar(60),
  dblink varchar(30),
  CONSTRAINT unidade_pkey PRIMARY KEY (id_unidade)
);
