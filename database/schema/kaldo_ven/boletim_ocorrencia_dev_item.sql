-- Items of a return occurrence report: the order whose goods came back.
CREATE SEQUENCE kaldo_ven.sq_boletim_ocorrencia_dev_item;

CREATE TABLE kaldo_ven.boletim_ocorrencia_dev_item (
  id_boletim_ocorrencia_dev_item numeric NOT NULL DEFAULT nextval('kaldo_ven.sq_boletim_ocorrencia_dev_item'::regclass),
  id_boletim_ocorrencia_dev numeric NOT NULL REFERENCES kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev),
  sequencial_pedido numeric,
  sequencial_produto numeric,
  quantidade numeric,
  -- the returned order item, its weight, price and unit, and who gets the goods
  -- when they are invoiced again (null: the bulletin's own client)
  sequencial_item_pedido numeric,
  peso numeric,
  valor_unitario numeric,
  codigo_unidade_medida varchar(6),
  cliente_destino_refaturamento numeric,
  CONSTRAINT boletim_ocorrencia_dev_item_pkey PRIMARY KEY (id_boletim_ocorrencia_dev_item)
);
CREATE INDEX boletim_ocorrencia_dev_item_pedido ON kaldo_ven.boletim_ocorrencia_dev_item USING btree (sequencial_pedido);
