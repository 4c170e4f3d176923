-- Fleet service orders of a vehicle: open while DATA_ENCERRAMENTO is null.
CREATE TABLE kaldo_fro.ordem_servico (
  sequencial_ordem_servico numeric NOT NULL,
  codigo_equipamento numeric,
  data_abertura date,
  data_encerramento date,
  CONSTRAINT ordem_servico_pkey PRIMARY KEY (sequencial_ordem_servico)
);
