-- Demo of the version-2 screen's grid (company 1730 of
-- empresa_1730_importacao_xml_v2.sql and empresa_1730_linhas_xml_v2.sql):
-- category 173001 translates the NF-e's ICMS 100 and 000 to 090, its IPI 050
-- and 053 and its PIS/COFINS 01; the flour 173101 is counted in KG and bought
-- in sacks (SC, 25) or boxes (CX, 12), the corn meal 173102 is of direct
-- application in KG with its bale (FD, 5), 173104 is blocked; both kept in
-- the company's store-room 173101. The entry natures and situations the
-- grid's checks accept. Keys 173101-173199.
INSERT INTO kaldo_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES
  ('KG', 'Quilograma'), ('SC', 'Saco'), ('CX', 'Caixa'), ('FD', 'Fardo')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES
  (173101, 1730, 'Almoxarifado Central Cuiabá');
UPDATE kaldo_mat.material SET codigo_unidade_medida = 'KG', codigo_almoxarifado = 173101
 WHERE codigo_material IN (173101, 173102);
UPDATE kaldo_mat.material SET aplicacao_direta = 1 WHERE codigo_material = 173102;
INSERT INTO kaldo_mat.material (codigo_material, nome, situacao, codigo_unidade_medida, codigo_almoxarifado,
                                aplicacao_direta)
VALUES (173104, 'Farinha integral (fora de linha)', 'B', 'KG', 173101, 0);
INSERT INTO kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) VALUES
  (173101, 'SC', 25), (173101, 'CX', 12), (173101, 'KG', 1), (173102, 'FD', 5), (173104, 'CX', 12);
INSERT INTO kaldo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES (173101, 173101), (173102, 173101);

INSERT INTO kaldo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de,
                                                codigo_natureza_operacao_para)
VALUES (173001, 5102, 1102);
INSERT INTO kaldo_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para) VALUES
  (173001, '100', '090'), (173001, '000', '090');
INSERT INTO kaldo_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de,
                                                      codigo_situacao_ipi_para)
VALUES (173001, '050', '00'), (173001, '053', '03');
INSERT INTO kaldo_mat.depara_st_pis_cofins (sequencial_categoria_entrada, codigo_st_pis_cofins_de,
                                            codigo_st_pis_cofins_para)
VALUES (173001, '01', '50');

INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, descricao, tipo_natureza, operacao)
SELECT n.codigo, n.nome, n.nome, n.tipo, 'E'
  FROM (VALUES (1102, 'Compra para industrialização', 'DE'), (2102, 'Compra para industrialização', 'FE'),
               (2353, 'Aquisição de serviço de transporte', 'FE')) n(codigo, nome, tipo)
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.natureza_operacao o
                    WHERE o.codigo_natureza_operacao = n.codigo AND o.operacao = 'E');
INSERT INTO kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) VALUES
  ('000', 'Tributada integralmente', 1), ('020', 'Com redução de base de cálculo', 1), ('090', 'Outras', 3),
  ('90', 'Outras (CT-e)', 3)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, operacao) VALUES
  ('00', 'Entrada com recuperação de crédito', 1, 'E'), ('03', 'Entrada não tributada', 2, 'E'),
  ('3', 'Entrada não tributada (CT-e)', 2, 'E')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao,
                                                      operacao)
VALUES ('50', 'Operação com direito a crédito', 1, 'E')
ON CONFLICT DO NOTHING;
