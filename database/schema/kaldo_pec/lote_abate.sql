CREATE TABLE kaldo_pec.lote_abate (
  id_lote_abate numeric NOT NULL,
  data timestamp(0),
  integral numeric,
  CONSTRAINT lote_abate_pkey PRIMARY KEY (id_lote_abate)
);
