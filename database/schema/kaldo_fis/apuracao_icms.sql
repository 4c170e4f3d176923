-- The ICMS/IPI assessments of a company's periods; closed when DATA_FECHAMENTO is set.
CREATE TABLE kaldo_fis.apuracao_icms (
  id_apuracao_icms numeric NOT NULL,
  codigo_empresa numeric,
  data_inicial timestamp(0),
  data_final timestamp(0),
  data_fechamento timestamp(0),
  CONSTRAINT apuracao_icms_pkey PRIMARY KEY (id_apuracao_icms)
);
