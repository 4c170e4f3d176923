-- The outgoing-invoice layouts: the fiscal classification list of a note's
-- items and the load list's driver.
ALTER TABLE kaldo_fis.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric,
  ADD COLUMN IF NOT EXISTS codigo_classificacao    varchar(10);
ALTER TABLE kaldo_ven.produto ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric;
