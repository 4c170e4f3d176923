-- Occurrences of the load separation on a pallet; open until reversed.
CREATE TABLE kaldo_ven.lote_separacao_ocorrencia (
  id_lote_separacao_ocorrencia numeric NOT NULL,
  id_pallet numeric,
  data_ocorrencia timestamp(0),
  data_estorno timestamp(0),
  CONSTRAINT lote_separacao_ocorrencia_pkey PRIMARY KEY (id_lote_separacao_ocorrencia)
);
