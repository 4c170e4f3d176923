-- Fiscal-printer and point-of-sale coupons a note refers to.
CREATE TABLE kaldo_nfe.nota_fiscal_cupom (
  id_nota_fiscal numeric NOT NULL,
  modelo varchar(2) NOT NULL,  -- 2D, 2B: printer; 59, 65: CF-e SAT, NFC-e
  numero_ecf numeric,
  coo numeric,
  chave_acesso varchar(44)
);
