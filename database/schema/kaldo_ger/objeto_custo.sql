-- Cost objects.
CREATE TABLE kaldo_ger.objeto_custo (
  codigo_objeto_custo numeric NOT NULL,
  descricao varchar(100),
  ativo numeric DEFAULT 1,
  CONSTRAINT objeto_custo_pkey PRIMARY KEY (codigo_objeto_custo)
);
