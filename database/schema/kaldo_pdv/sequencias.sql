-- Batch numbers of the documents the point of sale sends.
CREATE SEQUENCE kaldo_pdv.sq_numero_lote_nfce;
CREATE SEQUENCE kaldo_pdv.sq_numero_lote_nfe;
