-- The IPI tax situations (CST) with their taxation type (1 taxed, 2 exempt,
-- 3 other).
CREATE TABLE kaldo_fis.situacao_tributaria_ipi (
  codigo_situacao_ipi varchar(3) NOT NULL,
  descricao varchar(100),
  codigo_tipo_tributacao numeric,
  operacao varchar(1),  -- E: a situation of entry operations
  tributado_aliquota_zero numeric DEFAULT 0,
  CONSTRAINT situacao_tributaria_ipi_pkey PRIMARY KEY (codigo_situacao_ipi)
);
