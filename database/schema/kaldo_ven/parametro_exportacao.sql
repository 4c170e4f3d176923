CREATE TABLE kaldo_ven.parametro_exportacao (
  codigo_empresa numeric NOT NULL,
  mascara_certificado_sanitario varchar(30),
  mascara_numero_container varchar(30),
  CONSTRAINT parametro_exportacao_pkey PRIMARY KEY (codigo_empresa)
);
