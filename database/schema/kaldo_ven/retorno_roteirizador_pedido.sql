-- Orders as the routing service returned them.
CREATE TABLE kaldo_ven.retorno_roteirizador_pedido (
  id_retorno_roteirizador_pedido numeric NOT NULL,
  codigo_empresa numeric,
  sequencial_pedido numeric,
  data_retorno timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  CONSTRAINT retorno_roteirizador_pedido_pkey PRIMARY KEY (id_retorno_roteirizador_pedido)
);
