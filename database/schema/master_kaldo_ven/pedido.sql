-- Stands in for KALDO_VEN.PEDIDO@MASTER: the master's rows, same columns.
CREATE TABLE master_kaldo_ven.pedido (LIKE kaldo_ven.pedido INCLUDING DEFAULTS INCLUDING CONSTRAINTS INCLUDING INDEXES);
