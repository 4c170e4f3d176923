-- Units of measure and their descriptions.
CREATE TABLE kaldo_mat.unidade_medida (
  codigo_unidade_medida varchar(6) NOT NULL,
  descricao varchar(60),
  CONSTRAINT unidade_medida_pkey PRIMARY KEY (codigo_unidade_medida)
);
