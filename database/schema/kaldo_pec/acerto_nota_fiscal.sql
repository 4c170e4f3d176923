CREATE TABLE kaldo_pec.acerto_nota_fiscal (
  id_acerto numeric NOT NULL,
  id_nota_fiscal numeric NOT NULL
);
