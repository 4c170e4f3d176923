-- KALDO_MAT: outgoing and incoming notes, incoming items and natures of operation
-- as the shared business checks read them.

CREATE TABLE IF NOT EXISTS kaldo_mat.nota_saida (
  sequencial_nota_saida numeric PRIMARY KEY
);
ALTER TABLE kaldo_mat.nota_saida
  ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric;

CREATE TABLE IF NOT EXISTS kaldo_mat.nota_entrada (
  sequencial_nota_entrada numeric PRIMARY KEY
);
ALTER TABLE kaldo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS codigo_indice numeric;   -- the note's currency index

CREATE TABLE IF NOT EXISTS kaldo_mat.item_entrada (
  sequencial_item_entrada numeric PRIMARY KEY
);
ALTER TABLE kaldo_mat.item_entrada
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric,
  ADD COLUMN IF NOT EXISTS valor_total             numeric,
  ADD COLUMN IF NOT EXISTS desconto_nota           numeric,   -- the item's share of the note's discount
  ADD COLUMN IF NOT EXISTS despesas_acessorias     numeric;   -- the item's share of the note's expenses

CREATE TABLE IF NOT EXISTS kaldo_mat.natureza_operacao (
  codigo_natureza_operacao numeric
);
ALTER TABLE kaldo_mat.natureza_operacao
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric,
  ADD COLUMN IF NOT EXISTS tipo_natureza            varchar(2),
  ADD COLUMN IF NOT EXISTS operacao_st_dief         varchar(10),
  ADD COLUMN IF NOT EXISTS operacao_st_dief_sem     varchar(10);
