CREATE TABLE kaldo_pcp.sigsif_apuracao_abate (
  id_sigsif_apuracao_abate numeric NOT NULL,
  data_abate timestamp(0),
  fechamento_data timestamp(0),
  situacao varchar(1),
  CONSTRAINT sigsif_apuracao_abate_pkey PRIMARY KEY (id_sigsif_apuracao_abate)
);
