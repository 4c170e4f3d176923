-- References of a return, complementary or adjustment note.
CREATE TABLE kaldo_nfe.nota_fiscal_devolucao (
  id_nota_fiscal_devolucao numeric NOT NULL,
  id_nota_fiscal_referenciada numeric NOT NULL
);
