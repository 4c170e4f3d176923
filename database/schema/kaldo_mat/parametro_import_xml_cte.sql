-- What a CT-e's freight component becomes on an incoming note of a category:
-- the material, its unit and the tax situations and rates of the item.
CREATE SEQUENCE kaldo_mat.sq_parametro_import_xml_cte START WITH 900000;

CREATE TABLE kaldo_mat.parametro_import_xml_cte (
  id_parametro_import_xml_cte numeric NOT NULL,
  sequencial_categoria_entrada numeric NOT NULL,
  material_descricao_de varchar(100) NOT NULL,
  codigo_material numeric,
  unidade_medida varchar(6),
  cst_icms numeric,
  aliquota_icms numeric,
  cst_ipi numeric,
  aliquota_ipi numeric,
  cst_pis_cofins numeric,
  aliquota_pis numeric,
  aliquota_cofins numeric,
  CONSTRAINT parametro_import_xml_cte_pkey PRIMARY KEY (id_parametro_import_xml_cte)
);
CREATE INDEX parametro_import_xml_cte_cat ON kaldo_mat.parametro_import_xml_cte USING btree (sequencial_categoria_entrada);
