CREATE TABLE kaldo_ven.boletim_ocorrencia_dev (
  id_boletim_ocorrencia_dev numeric NOT NULL,
  sequencial_pedido numeric,
  CONSTRAINT boletim_ocorrencia_dev_pkey PRIMARY KEY (id_boletim_ocorrencia_dev)
);
