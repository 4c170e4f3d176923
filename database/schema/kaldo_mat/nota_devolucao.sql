CREATE TABLE kaldo_mat.nota_devolucao (
  sequencial_nota_devolucao numeric NOT NULL,
  sequencial_nota_saida numeric,
  CONSTRAINT nota_devolucao_pkey PRIMARY KEY (sequencial_nota_devolucao)
);
