-- The supplier's own product codes of a material.
CREATE TABLE kaldo_mat.material_fornecedor (
  codigo_material numeric NOT NULL,
  codigo_fornecedor numeric NOT NULL,
  codigo_material_fornecedor varchar(60) NOT NULL,
  CONSTRAINT material_fornecedor_pkey PRIMARY KEY (codigo_material, codigo_fornecedor, codigo_material_fornecedor)
);
