-- The supplier's own product codes of a material.
CREATE SEQUENCE kaldo_mat.sq_material_fornecedor START WITH 900000;

CREATE TABLE kaldo_mat.material_fornecedor (
  codigo_material numeric NOT NULL,
  codigo_fornecedor numeric NOT NULL,
  codigo_material_fornecedor varchar(60) NOT NULL,
  -- the import's key of the row, the product's name and unit when it was remembered
  sequencial_material_fornecedor numeric DEFAULT nextval('kaldo_mat.sq_material_fornecedor'),
  descricao varchar(120),
  codigo_unidade_medida varchar(6),
  CONSTRAINT material_fornecedor_pkey PRIMARY KEY (codigo_material, codigo_fornecedor, codigo_material_fornecedor)
);
