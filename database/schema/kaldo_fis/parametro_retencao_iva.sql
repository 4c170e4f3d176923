-- IVA withholding: the parameter row of a withholding relation (currency, rates).
CREATE TABLE kaldo_fis.parametro_retencao_iva (
  id_relacionamento_retencao_iva numeric NOT NULL,
  codigo_empresa numeric,
  codigo_indice numeric,
  percentual_retencao numeric,
  CONSTRAINT parametro_retencao_iva_pkey PRIMARY KEY (id_relacionamento_retencao_iva)
);
