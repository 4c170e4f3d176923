-- The products an inventory counted.
CREATE TABLE kaldo_pcp.inventario_produto (
  id_inventario numeric NOT NULL REFERENCES kaldo_pcp.inventario (id_inventario),
  sequencial_produto numeric NOT NULL,
  CONSTRAINT inventario_produto_pkey PRIMARY KEY (id_inventario, sequencial_produto)
);
