-- Stands in for KALDO_VEN.GRUPO_PRODUTO@MASTER: the master's rows, same columns.
CREATE TABLE master_kaldo_ven.grupo_produto (LIKE kaldo_ven.grupo_produto INCLUDING DEFAULTS INCLUDING CONSTRAINTS INCLUDING INDEXES);
