-- The numbering occurrences of orders: one row per order created while the
-- configuration controls order numbering.
CREATE SEQUENCE kaldo_ven.sq_ocorrencia_pedido START WITH 900000;

CREATE TABLE kaldo_ven.ocorrencia_pedido (
  id_ocorrencia_pedido numeric NOT NULL,
  sequencial_pedido numeric,
  codigo_empresa numeric,
  usuario_ult_alt_pedido varchar(30),
  data_ult_alteracao timestamp(0),
  data_pedido timestamp(0),
  status_pedido numeric,
  status_faturamento numeric,
  CONSTRAINT ocorrencia_pedido_pkey PRIMARY KEY (id_ocorrencia_pedido)
);
