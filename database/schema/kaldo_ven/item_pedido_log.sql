-- Changes logged on order items; LIBERACAO = 1 marks a price release of the item.
CREATE TABLE kaldo_ven.item_pedido_log (
  id_item_pedido_log numeric NOT NULL,
  sequencial_item_pedido numeric NOT NULL,
  liberacao numeric DEFAULT 0,
  usuario varchar(30),
  data timestamp(0),
  CONSTRAINT item_pedido_log_pkey PRIMARY KEY (id_item_pedido_log)
);
CREATE INDEX item_pedido_log_item ON kaldo_ven.item_pedido_log USING btree (sequencial_item_pedido);
