-- The notes of a load list.
CREATE TABLE kaldo_ven.item_romaneio (
  sequencial_romaneio numeric,
  sequencial_nota_saida numeric,
  sequencial_pedido numeric,
  tipo_item varchar(2)  -- "GE" general, "EX" export, ...
);
