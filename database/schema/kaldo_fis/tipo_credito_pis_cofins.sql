-- The PIS/COFINS credit tipos of incoming items.
CREATE TABLE kaldo_fis.tipo_credito_pis_cofins (
  codigo_credito numeric NOT NULL,
  descricao varchar(100),
  CONSTRAINT tipo_credito_pis_cofins_pkey PRIMARY KEY (codigo_credito)
);
