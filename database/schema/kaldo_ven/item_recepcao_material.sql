-- Materials received by weight against an incoming invoice (the physical
-- reception of goods that are not sales products).
CREATE TABLE kaldo_ven.item_recepcao_material (
  id_item_recepcao_material numeric NOT NULL,
  id_recepcao_produto numeric NOT NULL REFERENCES kaldo_ven.recepcao_produto (id_recepcao_produto),
  codigo_material numeric,
  quantidade numeric,
  peso numeric,
  CONSTRAINT item_recepcao_material_pkey PRIMARY KEY (id_item_recepcao_material)
);
CREATE INDEX item_recepcao_material_recepcao ON kaldo_ven.item_recepcao_material (id_recepcao_produto);
