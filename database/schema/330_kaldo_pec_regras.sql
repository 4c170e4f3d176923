-- KALDO_PEC: truck weighings and their categories, as the weighing check reads them.
CREATE TABLE IF NOT EXISTS kaldo_pec.categoria_pesagem (
  id_categoria_pesagem numeric PRIMARY KEY
);
ALTER TABLE kaldo_pec.categoria_pesagem
  ADD COLUMN IF NOT EXISTS confere_faturamento numeric;

CREATE TABLE IF NOT EXISTS kaldo_pec.pesagem (
  id_pesagem numeric PRIMARY KEY
);
ALTER TABLE kaldo_pec.pesagem
  ADD COLUMN IF NOT EXISTS id_categoria_pesagem numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa       numeric,
  ADD COLUMN IF NOT EXISTS tara                 numeric,
  ADD COLUMN IF NOT EXISTS cancelado            numeric,
  ADD COLUMN IF NOT EXISTS peso_bruto           numeric,
  ADD COLUMN IF NOT EXISTS data_criacao         timestamp(0);
