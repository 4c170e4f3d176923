-- Cancelled incoming notes of a cattle settlement (ACERTO_NOTA_CANCELADA of the
-- purchase-order references of the NF-e text).
CREATE TABLE kaldo_pec.acerto_nota_cancelada (
  id_acerto numeric NOT NULL,
  id_nota_fiscal numeric NOT NULL
);
