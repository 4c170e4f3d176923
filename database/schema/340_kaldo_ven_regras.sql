-- KALDO_VEN: company parameters and load lists, as the weighing check reads them.
CREATE TABLE IF NOT EXISTS kaldo_ven.parametros (
  codigo_empresa numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.parametros
  ADD COLUMN IF NOT EXISTS desabilitar_pesagem_balancao  numeric,
  ADD COLUMN IF NOT EXISTS permite_pesagem_mult_romaneio numeric;

CREATE TABLE IF NOT EXISTS kaldo_ven.romaneio (
  sequencial_romaneio numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.romaneio
  ADD COLUMN IF NOT EXISTS id_pesagem                 numeric,
  ADD COLUMN IF NOT EXISTS sequencial_romaneio_mestre numeric;
