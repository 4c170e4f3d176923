-- The kinds an entity may be related to (supplier 3, producer 5, ...).
CREATE TABLE kaldo_ven.tipo_entidade (
  id_tipo_entidade numeric NOT NULL,
  codigo_tipo_entidade numeric NOT NULL,
  descricao varchar(60),
  CONSTRAINT tipo_entidade_pkey PRIMARY KEY (id_tipo_entidade)
);
