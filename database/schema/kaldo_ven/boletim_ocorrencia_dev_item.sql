-- Items of a return occurrence report: the order whose goods came back.
CREATE SEQUENCE kaldo_ven.sq_boletim_ocorrencia_dev_item;

CREATE TABLE kaldo_ven.boletim_ocorrencia_dev_item (
  id_boletim_ocorrencia_dev_item numeric NOT NULL DEFAULT nextval('kaldo_ven.sq_boletim_ocorrencia_dev_item'::regclass),
  id_boletim_ocorrencia_dev numeric NOT NULL REFERENCES kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev),
  sequencial_pedido numeric,
  sequencial_produto numeric,
  quantidade numeric,
  CONSTRAINT boletim_ocorrencia_dev_item_pkey PRIMARY KEY (id_boletim_ocorrencia_dev_item)
);
CREATE INDEX boletim_ocorrencia_dev_item_pedido ON kaldo_ven.boletim_ocorrencia_dev_item USING btree (sequencial_pedido);
