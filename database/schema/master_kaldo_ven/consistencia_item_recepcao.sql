-- Stands in for KALDO_VEN.CONSISTENCIA_ITEM_RECEPCAO@MASTER: the master's rows, same columns.
CREATE TABLE master_kaldo_ven.consistencia_item_recepcao (LIKE kaldo_ven.consistencia_item_recepcao INCLUDING DEFAULTS INCLUDING CONSTRAINTS INCLUDING INDEXES);
