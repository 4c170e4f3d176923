-- The PIS/COFINS tax situations (CST) with their taxation type; a taxed one
-- may be taxed at rate zero.
CREATE TABLE kaldo_fis.situacao_tributaria_pis_cofins (
  codigo_situacao_pis_cofins varchar(3) NOT NULL,
  descricao varchar(100),
  codigo_tipo_tributacao numeric,
  tributado_aliquota_zero numeric DEFAULT 0,
  operacao varchar(1),  -- E: a situation of entry operations
  permite_pessoa_fisica numeric DEFAULT 1,  -- 0: not for natural-person suppliers
  incide_custo_medio numeric DEFAULT 0,  -- 1: the credit leaves the stock's average cost
  -- 1: the base has an exception, or the ICMS or FECP is taken out of the PIS or COFINS base
  possui_excecao_base_pis_cofins numeric DEFAULT 0,
  deduz_icms_base_pis numeric DEFAULT 0,
  deduz_icms_base_cofins numeric DEFAULT 0,
  deduz_fecp_base_pis numeric DEFAULT 0,
  deduz_fecp_base_cofins numeric DEFAULT 0,
  CONSTRAINT situacao_tributaria_pis_cofins_pkey PRIMARY KEY (codigo_situacao_pis_cofins)
);
