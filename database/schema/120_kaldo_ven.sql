-- KALDO_VEN: sales and shipping.
CREATE TABLE IF NOT EXISTS kaldo_ven.entidade (
  id_entidade numeric PRIMARY KEY,
  ativa       numeric
);

CREATE TABLE IF NOT EXISTS kaldo_ven.categoria_pedido (
  sequencial_categoria_pedido numeric PRIMARY KEY,
  ativa                       numeric
);

CREATE SEQUENCE IF NOT EXISTS kaldo_ven.sq_romaneio;
