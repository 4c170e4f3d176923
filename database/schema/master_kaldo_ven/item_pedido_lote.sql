-- Stands in for KALDO_VEN.ITEM_PEDIDO_LOTE@MASTER and its sequence: the
-- master's boxes, same columns, keys from the master's own sequence.
CREATE SEQUENCE master_kaldo_ven.sq_item_pedido_lote START WITH 900000;

CREATE TABLE master_kaldo_ven.item_pedido_lote (LIKE kaldo_ven.item_pedido_lote INCLUDING CONSTRAINTS INCLUDING INDEXES);
