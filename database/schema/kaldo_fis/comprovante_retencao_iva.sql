-- IVA withholding receipts of a supplier, per withholding relation.
CREATE TABLE kaldo_fis.comprovante_retencao_iva (
  id_comprovante_retencao_iva numeric NOT NULL,
  id_relacionamento_retencao_iva numeric NOT NULL
    REFERENCES kaldo_fis.parametro_retencao_iva (id_relacionamento_retencao_iva),
  numero_comprovante varchar(20),
  data_emissao timestamp(0),
  data_retencao timestamp(0),
  codigo_fornecedor numeric,
  valor_base_5 numeric,
  valor_base_10 numeric,
  valor_retencao_5 numeric,
  valor_retencao_10 numeric,
  valor_total numeric,
  CONSTRAINT comprovante_retencao_iva_pkey PRIMARY KEY (id_comprovante_retencao_iva)
);
