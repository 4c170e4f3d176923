-- Cattle species (bull, heifer, ...) and the group each belongs to; stands in
-- for the original's ESPECIE_GADO, whose schema it does not name.
CREATE TABLE kaldo_pec.especie_gado (
  id_especie_gado numeric NOT NULL,
  descricao varchar(60),
  id_grupo_especie numeric,
  CONSTRAINT especie_gado_pkey PRIMARY KEY (id_especie_gado)
);
