-- Stands in for KALDO_VEN.COMPOSICAO@MASTER: the master's rows, same columns.
CREATE TABLE master_kaldo_ven.composicao (LIKE kaldo_ven.composicao INCLUDING DEFAULTS INCLUDING CONSTRAINTS INCLUDING INDEXES);
