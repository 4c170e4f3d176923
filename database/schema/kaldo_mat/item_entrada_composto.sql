-- The stock entries of the components of a composite incoming item.
CREATE TABLE kaldo_mat.item_entrada_composto (
  id_item_entrada_composto numeric NOT NULL,
  sequencial_nota_entrada numeric,
  sequencial_item_entrada numeric,
  codigo_material numeric,
  quantidade numeric,
  sequencial_estoque numeric,
  CONSTRAINT item_entrada_composto_pkey PRIMARY KEY (id_item_entrada_composto)
);
