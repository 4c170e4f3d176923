-- How a purchase order item's value is split over ledger accounts and cost
-- objects (direct orders charge their items' cost here, not through a request).
CREATE TABLE kaldo_mat.item_compra_custo (
  id_item_compra_custo numeric NOT NULL,
  id_item_compra numeric NOT NULL REFERENCES kaldo_mat.item_compra (id_item_compra),
  codigo_empenho numeric,
  codigo_objeto_custo numeric,
  valor numeric,
  CONSTRAINT item_compra_custo_pkey PRIMARY KEY (id_item_compra_custo)
);
CREATE INDEX item_compra_custo_item ON kaldo_mat.item_compra_custo (id_item_compra);
