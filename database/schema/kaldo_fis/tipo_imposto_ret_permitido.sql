-- The retention codes allowed for a tax type withheld at source.
CREATE TABLE kaldo_fis.tipo_imposto_ret_permitido (
  id_tipo_retencao_irrf numeric NOT NULL,
  codigo_tipo_imposto numeric NOT NULL,
  CONSTRAINT tipo_imposto_ret_permitido_pkey PRIMARY KEY (id_tipo_retencao_irrf, codigo_tipo_imposto)
);
