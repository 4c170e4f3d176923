-- Stands in for KALDO_FIN.CLIENTE@MASTER: the master's customers, same columns.
CREATE TABLE master_kaldo_fin.cliente (LIKE kaldo_fin.cliente INCLUDING DEFAULTS INCLUDING CONSTRAINTS INCLUDING INDEXES);
