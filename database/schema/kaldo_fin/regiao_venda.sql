CREATE TABLE kaldo_fin.regiao_venda (
  sequencial_regiao_venda numeric NOT NULL,
  nome varchar(60),
  sequencial_setor_venda numeric,  -- the region's sales sector
  CONSTRAINT regiao_venda_pkey PRIMARY KEY (sequencial_regiao_venda)
);
