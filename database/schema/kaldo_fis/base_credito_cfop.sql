-- The PIS/COFINS credit bases each CFOP allows.
CREATE TABLE kaldo_fis.base_credito_cfop (
  codigo_base_credito numeric NOT NULL,
  codigo_natureza_operacao numeric NOT NULL,
  CONSTRAINT base_credito_cfop_pkey PRIMARY KEY (codigo_base_credito, codigo_natureza_operacao)
);
