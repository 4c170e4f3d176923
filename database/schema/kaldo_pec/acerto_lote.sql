CREATE TABLE kaldo_pec.acerto_lote (
  id_acerto numeric NOT NULL,
  id_lote_abate numeric NOT NULL
);
