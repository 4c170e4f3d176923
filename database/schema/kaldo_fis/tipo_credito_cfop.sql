-- The PIS/COFINS credit tipos each CFOP allows.
CREATE TABLE kaldo_fis.tipo_credito_cfop (
  codigo_tipo_credito numeric NOT NULL,
  codigo_natureza_operacao numeric NOT NULL,
  CONSTRAINT tipo_credito_cfop_pkey PRIMARY KEY (codigo_tipo_credito, codigo_natureza_operacao)
);
