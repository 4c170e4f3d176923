CREATE SEQUENCE kaldo_nfe.sq_numero_lote;
