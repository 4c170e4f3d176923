-- Demo of the version-2 screen's rows (company 1730 of
-- empresa_1730_importacao_xml_v2.sql): the supplier 173001 knows two of the
-- NF-e's three products (FT-01 and FT-02), category 173001 translates the
-- CFOP 6102 to 2102, category 173002 maps the CT-e's "FRETE PESO" to the
-- freight material, and the incoming tax rules of category 173001 from PR to
-- MT at several priorities (classified material, distributor, anything) for
-- an entry date from the configured start on. Keys 173101-173199.
INSERT INTO kaldo_mat.material (codigo_material, nome, situacao, id_classificacao_fiscal, aplicacao_direta) VALUES
  (173101, 'Farinha de trigo tipo 1 (saco 25 kg)', 'D', 173101, 0),
  (173102, 'Fubá mimoso (fardo 5 kg)', 'D', NULL, 0),
  (173103, 'Frete sobre compras de insumos', 'D', NULL, 1);
INSERT INTO kaldo_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor) VALUES
  (173101, 173001, 'FT-01'),
  (173102, 173001, 'FT-02');
INSERT INTO kaldo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de,
                                                codigo_natureza_operacao_para)
VALUES (173001, 6102, 2102), (173002, 6353, 2353);
INSERT INTO kaldo_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada,
    material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi,
    cst_pis_cofins, aliquota_pis, aliquota_cofins)
VALUES (173101, 173002, 'Frete Peso', 173103, 'SV', 90, 12, 3, 0, 50, 1.65, 7.6);

INSERT INTO kaldo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
    uf_destino, natureza_estabelecimento, enquadramento_estabelecimento, id_classificacao_fiscal, data_inicial,
    codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, usuario_criacao, data_criacao)
VALUES (173101, 173001, 'PR', 'MT', 1, NULL, 173101, '2024-01-01', 2102, '020', 12, 33.33, 'KALDO_DEMO', '2024-01-01'),
       (173102, 173001, 'PR', 'MT', 1, NULL, NULL, '2024-01-01', 2102, '000', 7, NULL, 'KALDO_DEMO', '2024-01-01'),
       (173103, 173001, 'PR', 'MT', NULL, NULL, NULL, NULL, 2102, '090', 7, NULL, 'KALDO_DEMO', '2024-01-01');
INSERT INTO kaldo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade,
    codigo_situacao_tributaria, aliquota, usuario_criacao, data_criacao)
VALUES (173101, 173001, 173001, '00', 5, 'KALDO_DEMO', '2024-01-01'),
       (173102, 173001, NULL, '03', 0, 'KALDO_DEMO', '2024-01-01');
INSERT INTO kaldo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
    codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, usuario_criacao, data_criacao)
VALUES (173101, 173001, '50', 1.65, 7.6, 'KALDO_DEMO', '2024-01-01');
