-- The PIS/COFINS assessments of a company's periods; closed when DATA_FECHAMENTO is set.
CREATE TABLE kaldo_fis.apuracao_pis_cofins (
  id_apuracao_pis_cofins numeric NOT NULL,
  codigo_empresa numeric,
  data_inicial timestamp(0),
  data_final timestamp(0),
  data_fechamento timestamp(0),
  CONSTRAINT apuracao_pis_cofins_pkey PRIMARY KEY (id_apuracao_pis_cofins)
);
