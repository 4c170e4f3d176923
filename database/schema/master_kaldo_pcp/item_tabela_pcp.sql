-- Stands in for KALDO_PCP.ITEM_TABELA_PCP@MASTER: the master's rows, same columns.
CREATE TABLE master_kaldo_pcp.item_tabela_pcp (LIKE kaldo_pcp.item_tabela_pcp INCLUDING DEFAULTS INCLUDING CONSTRAINTS INCLUDING INDEXES);
