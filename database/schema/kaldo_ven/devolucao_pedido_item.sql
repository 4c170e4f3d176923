-- Our name: stands in for what KALDO_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO
-- records, the quantity and discount returned of an order item.
CREATE TABLE kaldo_ven.devolucao_pedido_item (
  id_devolucao_pedido numeric NOT NULL,
  sequencial_item_pedido numeric NOT NULL,
  sequencial_produto numeric,
  quantidade_devolvida numeric,
  desconto numeric,
  CONSTRAINT devolucao_pedido_item_pkey PRIMARY KEY (id_devolucao_pedido, sequencial_item_pedido)
);
