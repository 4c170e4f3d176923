-- The kinds of purchasing occurrence a divergence is resolved by.
CREATE TABLE kaldo_mat.ocorrencias_compras (
  id_ocorrencias_compras numeric NOT NULL,
  descricao varchar(200),
  necessita_justificativa numeric DEFAULT 0,
  necessita_aprovacao numeric DEFAULT 0,
  operacao varchar(1),
  CONSTRAINT ocorrencias_compras_pkey PRIMARY KEY (id_ocorrencias_compras)
);
