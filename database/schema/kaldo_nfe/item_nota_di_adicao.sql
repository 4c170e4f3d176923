-- Stands in for the additions (ADI) of an item's import declaration, read by
-- the DI/ADI tags of the NF-e text.
CREATE TABLE kaldo_nfe.item_nota_di_adicao (
  id_item_nota numeric NOT NULL,
  numero_adicao numeric NOT NULL,
  sequencial_adicao numeric NOT NULL,
  codigo_fabricante varchar(60),
  valor_desconto numeric
);
