-- One text per note, replaced on every run.
CREATE TABLE kaldo_mat.arquivo_texto_nfe (
  sequencial_nota_saida numeric NOT NULL,
  nfe text,
  data_criacao timestamp(0),
  usuario_criacao varchar(30),
  CONSTRAINT arquivo_texto_nfe_pkey PRIMARY KEY (sequencial_nota_saida)
);
