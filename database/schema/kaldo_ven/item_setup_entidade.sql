-- The entity types of a user's set-up.
CREATE TABLE kaldo_ven.item_setup_entidade (
  id_item_setup_entidade numeric NOT NULL,
  id_setup_entidade numeric,
  id_tipo_entidade numeric,
  CONSTRAINT item_setup_entidade_pkey PRIMARY KEY (id_item_setup_entidade)
);
