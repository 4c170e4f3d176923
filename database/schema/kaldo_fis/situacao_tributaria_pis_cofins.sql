-- The PIS/COFINS tax situations (CST) with their taxation type; a taxed one
-- may be taxed at rate zero.
CREATE TABLE kaldo_fis.situacao_tributaria_pis_cofins (
  codigo_situacao_tributaria numeric NOT NULL,
  descricao varchar(100),
  codigo_tipo_tributacao numeric,
  tributado_aliquota_zero numeric DEFAULT 0,
  CONSTRAINT situacao_tributaria_pis_cofins_pkey PRIMARY KEY (codigo_situacao_tributaria)
);
