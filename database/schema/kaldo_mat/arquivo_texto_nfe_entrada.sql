CREATE TABLE kaldo_mat.arquivo_texto_nfe_entrada (
  sequencial_nota_entrada numeric NOT NULL,
  nfe text,
  data_criacao timestamp(0),
  usuario_criacao varchar(30),
  CONSTRAINT arquivo_texto_nfe_entrada_pkey PRIMARY KEY (sequencial_nota_entrada)
);
