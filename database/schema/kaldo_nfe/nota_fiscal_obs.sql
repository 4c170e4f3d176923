-- Additional information fields of a note (the first one goes into the text).
CREATE TABLE kaldo_nfe.nota_fiscal_obs (
  id_nota_fiscal numeric NOT NULL,
  ordem numeric NOT NULL,
  campo varchar(20),
  texto varchar(60)
);
