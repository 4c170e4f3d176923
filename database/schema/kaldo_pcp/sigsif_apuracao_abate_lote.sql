CREATE TABLE kaldo_pcp.sigsif_apuracao_abate_lote (
  id_sigsif_apuracao_abate numeric NOT NULL,
  id_lote_abate numeric NOT NULL
);
