CREATE TABLE kaldo_mat.material (
  codigo_material numeric NOT NULL,
  id_tipo_item_efd numeric,
  tipo_material varchar(1),
  codigo_barras varchar(20),
  padrao_codigo_barras varchar(10),
  nome varchar(120),
  id_classificacao_fiscal numeric,
  codigo_unidade_medida varchar(6),
  CONSTRAINT material_pkey PRIMARY KEY (codigo_material)
);
