-- KALDO_NFE: the electronic invoice of an outgoing note, as the boleto release reads it.
CREATE TABLE IF NOT EXISTS kaldo_nfe.nota_fiscal (
  id_nota_fiscal numeric PRIMARY KEY
);
ALTER TABLE kaldo_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS situacao      varchar(1),   -- 'A' authorised
  ADD COLUMN IF NOT EXISTS forma_emissao numeric;      -- 1 normal, other values contingency
