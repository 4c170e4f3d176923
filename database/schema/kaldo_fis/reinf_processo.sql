-- Administrative (1) or judicial (2) processes a company holds against a
-- withholding, as registered for the federal bookkeeping of withholdings.
CREATE TABLE kaldo_fis.reinf_processo (
  id_reinf_processo numeric NOT NULL,
  codigo_empresa numeric NOT NULL,
  numero_processo varchar(21),
  codigo_tipo_processo numeric,
  data_inicio_validade timestamp(0),
  data_fim_validade timestamp(0),
  CONSTRAINT reinf_processo_pkey PRIMARY KEY (id_reinf_processo)
);
