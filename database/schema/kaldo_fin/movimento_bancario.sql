-- Bank movements; a bank settlement of a title is one of them.
CREATE SEQUENCE kaldo_fin.sq_movimento_bancario START WITH 1000;
CREATE TABLE kaldo_fin.movimento_bancario (
  sequencial_movimento_bancario numeric NOT NULL,
  sequencial_conta_corrente numeric,
  codigo_especie_movimento varchar(10),
  documento varchar(30),
  data timestamp(0),
  data_conciliacao timestamp(0),
  data_estorno timestamp(0),
  codigo_empresa numeric,
  codigo_historico numeric,
  valor numeric(14,2),
  origem varchar(1),  -- "R" a receivables settlement
  CONSTRAINT movimento_bancario_pkey PRIMARY KEY (sequencial_movimento_bancario)
);
