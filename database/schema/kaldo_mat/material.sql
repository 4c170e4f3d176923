CREATE TABLE kaldo_mat.material (
  codigo_material numeric NOT NULL,
  id_tipo_item_efd numeric,
  tipo_material varchar(1),
  codigo_barras varchar(20),
  padrao_codigo_barras varchar(10),
  nome varchar(120),
  id_classificacao_fiscal numeric,
  codigo_unidade_medida varchar(6),
  utiliza_lote_validade varchar(1),
  -- its family and group (kaldo_mat.familia, kaldo_mat.grupo)
  codigo_familia numeric,
  codigo_grupo numeric,
  -- "B" blocked, "D" unblocked; its default warehouse; 1: consumed at once
  situacao varchar(1) DEFAULT 'D',
  codigo_almoxarifado numeric,
  aplicacao_direta numeric,
  codigo_produto_importacao varchar(60),  -- the supplier's code an imported note lists it by
  destaca_ipi_base_calculo_icms numeric DEFAULT 0,  -- 1: its IPI is part of the ICMS base
  -- the IVA parameters of a company of country 5860: CFOP, rubro, inciso, box and rate
  iva_codigo_cfop numeric,
  iva_rubro varchar(3),
  iva_inciso varchar(10),
  iva_caixa varchar(10),
  iva_aliquota numeric,
  CONSTRAINT material_pkey PRIMARY KEY (codigo_material)
);

-- The materials as the stand-alone invoice forms read them (a product's
-- CODIGO_MATERIAL).
CREATE VIEW kaldo_mat.v_material AS
SELECT m.codigo_material, m.nome, m.tipo_material, m.codigo_unidade_medida, m.utiliza_lote_validade,
       m.destaca_ipi_base_calculo_icms, m.situacao
  FROM kaldo_mat.material m;
