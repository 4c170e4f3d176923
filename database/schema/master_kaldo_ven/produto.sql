-- Stands in for KALDO_VEN.PRODUTO@MASTER: the master's rows, same columns.
CREATE TABLE master_kaldo_ven.produto (LIKE kaldo_ven.produto INCLUDING DEFAULTS INCLUDING CONSTRAINTS INCLUDING INDEXES);
