-- A lot of returned goods of an occurrence report, processed once the
-- incoming note of the return is closed. Items in item_lote_devolucao.sql.
CREATE TABLE kaldo_ven.lote_devolucao (
  id_lote_devolucao numeric NOT NULL,
  id_boletim_ocorrencia_dev numeric,
  data_fim_processo timestamp(0),
  usuario_fim_processo varchar(30),
  CONSTRAINT lote_devolucao_pkey PRIMARY KEY (id_lote_devolucao)
);
