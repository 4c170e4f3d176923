-- The kinds of approval level; each names the payable-title species it approves.
CREATE TABLE kaldo_ger.tipo_alcada (
  id_tipo_alcada numeric NOT NULL,
  descricao varchar(100),
  sequencial_especie_titulo numeric,
  CONSTRAINT tipo_alcada_pkey PRIMARY KEY (id_tipo_alcada)
);
