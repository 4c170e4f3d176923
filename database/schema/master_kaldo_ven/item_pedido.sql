-- Stands in for KALDO_VEN.ITEM_PEDIDO@MASTER: the master's rows, same columns.
CREATE TABLE master_kaldo_ven.item_pedido (LIKE kaldo_ven.item_pedido INCLUDING DEFAULTS INCLUDING CONSTRAINTS INCLUDING INDEXES);
