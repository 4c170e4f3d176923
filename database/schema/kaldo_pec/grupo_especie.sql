CREATE TABLE kaldo_pec.grupo_especie (
  id_grupo_especie numeric NOT NULL,
  descricao varchar(60),
  id_classificacao_fiscal numeric,
  CONSTRAINT grupo_especie_pkey PRIMARY KEY (id_grupo_especie)
);
