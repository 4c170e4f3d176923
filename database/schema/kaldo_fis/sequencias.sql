-- Batch numbers of CT-e sends.
CREATE SEQUENCE kaldo_fis.sq_cte_numero_lote;
