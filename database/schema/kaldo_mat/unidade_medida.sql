-- Units of measure, by code.
CREATE TABLE kaldo_mat.unidade_medida (
  codigo_unidade_medida varchar(6) NOT NULL,
  descricao varchar(40),
  CONSTRAINT unidade_medida_pkey PRIMARY KEY (codigo_unidade_medida)
);
