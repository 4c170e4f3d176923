-- KALDO_VEN: the traceability document of each order, the one handed to the
-- service's library.
CREATE SEQUENCE kaldo_ven.sq_safetrace_pedido;

CREATE TABLE kaldo_ven.safetrace_pedido (
  id_safetrace_pedido numeric NOT NULL,
  sequencial_pedido numeric,
  xml_remessa text,
  data_geracao timestamp(0),
  usuario_geracao varchar(30),
  situacao varchar(1),
  enviado_manual numeric,
  CONSTRAINT safetrace_pedido_pkey PRIMARY KEY (id_safetrace_pedido)
);
CREATE INDEX safetrace_pedido_pedido ON kaldo_ven.safetrace_pedido USING btree (sequencial_pedido);
