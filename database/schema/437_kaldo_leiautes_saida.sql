-- The outgoing-invoice layouts: the fiscal classification list of a note's
-- items and the load list's driver.
ALTER TABLE kaldo_fis.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric,
  ADD COLUMN IF NOT EXISTS codigo_classificacao    varchar(10);
ALTER TABLE kaldo_ven.produto ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric;

-- Service items of stand-alone service invoices, and the ISS rows of a note.
CREATE TABLE IF NOT EXISTS kaldo_mat.item_nota_servico (
  sequencial_item_nota_servico numeric PRIMARY KEY
);
ALTER TABLE kaldo_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric,
  ADD COLUMN IF NOT EXISTS sequencial_produto    numeric,
  ADD COLUMN IF NOT EXISTS descricao             varchar(400),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade            numeric,
  ADD COLUMN IF NOT EXISTS peso                  numeric,
  ADD COLUMN IF NOT EXISTS valor_unitario        numeric,
  ADD COLUMN IF NOT EXISTS valor_total           numeric;
ALTER TABLE kaldo_fis.tributacao_saida
  ADD COLUMN IF NOT EXISTS codigo_tipo_imposto    numeric,
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric;
