-- Bank movements; a bank settlement of a title is one of them.
CREATE TABLE kaldo_fin.movimento_bancario (
  sequencial_movimento_bancario numeric NOT NULL,
  sequencial_conta_corrente numeric,
  codigo_especie_movimento varchar(10),
  documento varchar(30),
  data timestamp(0),
  data_conciliacao timestamp(0),
  data_estorno timestamp(0),
  CONSTRAINT movimento_bancario_pkey PRIMARY KEY (sequencial_movimento_bancario)
);
