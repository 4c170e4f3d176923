CREATE TABLE kaldo_pec.ordem_compra_guia_rec_icms (
  id_ordem_compra_gado numeric NOT NULL,
  numero_guia varchar(30)
);
