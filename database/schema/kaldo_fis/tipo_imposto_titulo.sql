-- A company's payable-title settings of a tax type withheld at source.
CREATE TABLE kaldo_fis.tipo_imposto_titulo (
  codigo_tipo_imposto numeric NOT NULL,
  codigo_empresa numeric NOT NULL,
  sequencial_especie_titulo numeric,
  codigo_fornecedor numeric,
  CONSTRAINT tipo_imposto_titulo_pkey PRIMARY KEY (codigo_tipo_imposto, codigo_empresa)
);
