-- Which stock an order item is loaded from: a production or validity date
-- range, or a batch, each with its quantity.
CREATE SEQUENCE kaldo_ven.sq_criterio_expedicao START WITH 900000;

CREATE TABLE kaldo_ven.criterio_expedicao (
  id_criterio_expedicao numeric NOT NULL,
  sequencial_item_pedido numeric NOT NULL,
  data_inicial timestamp(0),
  data_final timestamp(0),
  quantidade numeric,
  usuario_criacao varchar(30),
  automatico numeric DEFAULT 0,  -- 1: written by the FIFO campaign, not changed by hand
  numero_lote varchar(30),
  criterio varchar(1),           -- P production date, V validity date, L batch
  CONSTRAINT criterio_expedicao_pkey PRIMARY KEY (id_criterio_expedicao)
);
