-- Fiscal classification of products (NCM and IPI).
CREATE TABLE kaldo_fis.classificacao_fiscal (
  id_classificacao_fiscal numeric NOT NULL,
  codigo_ncm varchar(10),
  codigo_classificacao varchar(10),
  classificacao_fiscal varchar(20),
  aliquota_ipi numeric,
  -- The DIFAL form of the classification's products when it is an exception to the rules.
  forma_calculo_difal varchar(1),
  possui_excecao_regra_difal numeric DEFAULT 0,
  credito_presumido_pis_cofins numeric,  -- % of the PIS/COFINS rate its incoming items credit as presumed credit
  CONSTRAINT classificacao_fiscal_pkey PRIMARY KEY (id_classificacao_fiscal)
);
