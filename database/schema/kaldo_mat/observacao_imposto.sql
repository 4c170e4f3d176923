-- Tax observations of a nature of operation (CFOP) for a tax type, printed on
-- the invoices whose tax rows carry them; a null company means every company.
CREATE TABLE kaldo_mat.observacao_imposto (
  sequencial_observacao_imposto numeric NOT NULL,
  sequencial_natureza_operacao numeric,
  codigo_tipo_imposto numeric,
  codigo_tipo_tributacao numeric,
  codigo_empresa numeric,
  aliquota numeric,
  observacao varchar(400),
  CONSTRAINT observacao_imposto_pkey PRIMARY KEY (sequencial_observacao_imposto)
);
