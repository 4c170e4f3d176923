-- The order categories a representative may use; "DEFAULT" = 1 marks the representative's default.
CREATE TABLE kaldo_ven.categoria_pedido_representante (
  sequencial_categoria_pedido numeric NOT NULL,
  codigo_representante numeric NOT NULL,
  "DEFAULT" numeric,
  CONSTRAINT categoria_pedido_representante_pkey PRIMARY KEY (sequencial_categoria_pedido, codigo_representante)
);
