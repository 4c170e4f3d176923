-- Orders re-invoiced from an occurrence report, and the load list they ride.
CREATE SEQUENCE kaldo_ven.sq_boletim_pedido_refaturado;

CREATE TABLE kaldo_ven.boletim_pedido_refaturado (
  id_boletim_pedido_refaturado numeric NOT NULL,
  sequencial_pedido numeric,
  id_boletim_ocorrencia_dev numeric,
  sequencial_romaneio numeric,
  refaturamento numeric DEFAULT 0,
  recepcao_fisica numeric DEFAULT 0,
  CONSTRAINT boletim_pedido_refaturado_pkey PRIMARY KEY (id_boletim_pedido_refaturado)
);
CREATE INDEX boletim_pedido_refaturado_pedido ON kaldo_ven.boletim_pedido_refaturado USING btree (sequencial_pedido);
