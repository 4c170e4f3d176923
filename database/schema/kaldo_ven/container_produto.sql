-- Exported container products of an order item: drawback and export registration.
CREATE TABLE kaldo_ven.container_produto (
  sequencial_item_pedido numeric NOT NULL,
  numero_drawnback varchar(20),
  numero_re varchar(30),
  id_container numeric
);
