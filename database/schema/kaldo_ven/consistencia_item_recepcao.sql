-- Reception-consistency rows of a box for an order.
CREATE TABLE kaldo_ven.consistencia_item_recepcao (
  id_consistencia_item_recepcao numeric NOT NULL,
  sequencial_pedido numeric,
  numero_caixa varchar(20),
  CONSTRAINT consistencia_item_recepcao_pkey PRIMARY KEY (id_consistencia_item_recepcao)
);
