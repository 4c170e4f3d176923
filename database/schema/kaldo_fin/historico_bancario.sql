-- Bank histories: the text and the movement species a bank movement takes.
CREATE TABLE kaldo_fin.historico_bancario (
  codigo_historico_bancario numeric NOT NULL,
  descricao varchar(60),
  codigo_especie_movimento varchar(10),
  permite_alterar_especie numeric,
  CONSTRAINT historico_bancario_pkey PRIMARY KEY (codigo_historico_bancario)
);
