-- The goods received back in a return lot, per occurrence-report item.
CREATE TABLE kaldo_ven.item_lote_devolucao (
  id_item_lote_devolucao numeric NOT NULL,
  id_lote_devolucao numeric NOT NULL REFERENCES kaldo_ven.lote_devolucao (id_lote_devolucao),
  id_boletim_ocorrencia_dev_item numeric,
  sequencial_produto numeric,
  quantidade numeric,
  peso numeric,
  CONSTRAINT item_lote_devolucao_pkey PRIMARY KEY (id_item_lote_devolucao)
);
