-- The types (customer, supplier, carrier ...) an entity is related to.
CREATE TABLE kaldo_ven.relacionamento_entidade (
  id_relacionamento_entidade numeric NOT NULL,
  id_entidade numeric,
  id_tipo_entidade numeric,
  CONSTRAINT relacionamento_entidade_pkey PRIMARY KEY (id_relacionamento_entidade)
);
