-- Stands in for KALDO_PCP.LOTE_ENTRADA@MASTER: the master's rows, same columns.
CREATE TABLE master_kaldo_pcp.lote_entrada (LIKE kaldo_pcp.lote_entrada INCLUDING DEFAULTS INCLUDING CONSTRAINTS INCLUDING INDEXES);
