-- A user's entity set-up: the entity types his searches list.
CREATE TABLE kaldo_ven.setup_entidade (
  id_setup_entidade numeric NOT NULL,
  username varchar(30),
  CONSTRAINT setup_entidade_pkey PRIMARY KEY (id_setup_entidade)
);
