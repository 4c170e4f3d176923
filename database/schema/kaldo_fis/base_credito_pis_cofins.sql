-- The PIS/COFINS credit bases of incoming items.
CREATE TABLE kaldo_fis.base_credito_pis_cofins (
  codigo_credito numeric NOT NULL,
  descricao varchar(100),
  CONSTRAINT base_credito_pis_cofins_pkey PRIMARY KEY (codigo_credito)
);
