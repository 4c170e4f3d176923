-- Batches moved onto an incoming item from another item: the batch, the item
-- that receives it and the quantity moved.
CREATE TABLE kaldo_mat.lote_validade_transferencia (
  id_lote_validade numeric NOT NULL,
  sequencial_item_entrada numeric NOT NULL,
  quantidade numeric,
  CONSTRAINT lote_validade_transferencia_pkey PRIMARY KEY (id_lote_validade, sequencial_item_entrada)
);
