-- Fiscal classification of products (NCM and IPI).
CREATE TABLE kaldo_fis.classificacao_fiscal (
  id_classificacao_fiscal numeric NOT NULL,
  codigo_ncm varchar(10),
  codigo_classificacao varchar(10),
  classificacao_fiscal varchar(20),
  aliquota_ipi numeric,
  CONSTRAINT classificacao_fiscal_pkey PRIMARY KEY (id_classificacao_fiscal)
);
