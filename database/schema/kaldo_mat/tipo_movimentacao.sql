-- KALDO_MAT: stock movement types.
CREATE TABLE kaldo_mat.tipo_movimentacao (
  id_tipo_movimentacao numeric NOT NULL,
  classificacao varchar(1),
  CONSTRAINT tipo_movimentacao_pkey PRIMARY KEY (id_tipo_movimentacao)
);
