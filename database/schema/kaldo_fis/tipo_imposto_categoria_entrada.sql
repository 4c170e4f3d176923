-- The entry categories a tax type is allowed for, when it is not allowed for all.
CREATE TABLE kaldo_fis.tipo_imposto_categoria_entrada (
  sequencial_categoria_entrada numeric NOT NULL,
  codigo_tipo_imposto numeric NOT NULL,
  CONSTRAINT tipo_imposto_categoria_entrada_pkey PRIMARY KEY (sequencial_categoria_entrada, codigo_tipo_imposto)
);
