-- Tax types of the taxation rows: 1 ICMS, 2 IPI, ...
CREATE TABLE kaldo_fis.tipo_imposto (
  codigo_tipo_imposto numeric NOT NULL,
  descricao varchar(40),
  CONSTRAINT tipo_imposto_pkey PRIMARY KEY (codigo_tipo_imposto)
);
