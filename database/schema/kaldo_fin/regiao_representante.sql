-- The sales regions a representative sells in.
CREATE TABLE kaldo_fin.regiao_representante (
  codigo_representante numeric NOT NULL,
  sequencial_regiao_venda numeric NOT NULL,
  CONSTRAINT regiao_representante_pkey PRIMARY KEY (codigo_representante, sequencial_regiao_venda)
);
