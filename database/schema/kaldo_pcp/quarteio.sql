-- KALDO_PCP: the quarter batches cut from a slaughtered animal's carcass side.
CREATE TABLE kaldo_pcp.quarteio (
  id_quarteio numeric NOT NULL,
  id_lote_entrada numeric,  -- the quarter's batch
  id_registro_abate numeric,
  banda varchar(1),  -- carcass side, 1 or 2
  CONSTRAINT quarteio_pkey PRIMARY KEY (id_quarteio)
);
CREATE INDEX quarteio_lote ON kaldo_pcp.quarteio USING btree (id_lote_entrada);
