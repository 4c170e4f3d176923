-- The order categories of a client; "DEFAULT" = 1 marks the client's default.
CREATE TABLE kaldo_ven.categoria_pedido_cliente (
  sequencial_categoria_pedido numeric NOT NULL,
  codigo_cliente numeric NOT NULL,
  "DEFAULT" numeric,
  CONSTRAINT categoria_pedido_cliente_pkey PRIMARY KEY (sequencial_categoria_pedido, codigo_cliente)
);
