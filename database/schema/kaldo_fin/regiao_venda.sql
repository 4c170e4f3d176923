CREATE TABLE kaldo_fin.regiao_venda (
  sequencial_regiao_venda numeric NOT NULL,
  nome varchar(60),
  CONSTRAINT regiao_venda_pkey PRIMARY KEY (sequencial_regiao_venda)
);
