-- Demo of the incoming item editor's material and values panel (company 1364,
-- after empresa_1364_editor_item_entrada.sql): a blocked product with IVA
-- parameters, a composed material bought in boxes of 12 with the supplier's
-- own code, a service and a material with validity batches; their stock rows
-- (one inactive), and an approved order of the composed material delivered on
-- note 136801. Keys 136961-136979.
INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, tipo_material, situacao, codigo_almoxarifado,
            aplicacao_direta, utiliza_lote_validade, iva_codigo_cfop, iva_rubro, iva_inciso, iva_caixa, iva_aliquota)
VALUES (136961, 'Parafuso sextavado (bloqueado)', 'UN', 'P', 'B', 136601, 0, 'N', 1101, '000', '1', '10', 10),
       (136962, 'Kit de manutenção composto', 'UN', 'M', 'D', NULL, 1, 'N', NULL, NULL, NULL, NULL, NULL),
       (136963, 'Serviço de manutenção', 'UN', 'S', 'D', 136601, 1, 'N', NULL, NULL, NULL, NULL, NULL),
       (136964, 'Tinta esmalte com lote', 'UN', 'M', 'D', 136601, 0, 'S', NULL, NULL, NULL, NULL, NULL);
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, descricao, codigo_unidade_medida)
VALUES (136961, 136961, 'Parafuso sextavado', 'UN'), (136962, 136962, 'Kit de manutenção', 'UN'),
       (136963, 136964, 'Tinta esmalte', 'UN');
INSERT INTO kaldo_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (136962, 136961, 4);
INSERT INTO kaldo_mat.unidade_medida (codigo_unidade_medida, descricao)
SELECT 'CX12', 'Caixa com 12' WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.unidade_medida WHERE codigo_unidade_medida = 'CX12');
INSERT INTO kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) VALUES (136962, 'CX12', 12);
INSERT INTO kaldo_mat.estoque (codigo_material, codigo_almoxarifado, ativo)
VALUES (136961, 136601, 1), (136962, 136601, 0), (136962, 136602, 1), (136963, 136601, 1), (136964, 136601, 1);
INSERT INTO kaldo_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)
SELECT 136962, codigo_fornecedor, 'KIT-01' FROM kaldo_mat.nota_entrada WHERE sequencial_nota_entrada = 136301;
INSERT INTO kaldo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, aprovado)
VALUES (2026, 136961, '136961/2026', 1364, 'S');
INSERT INTO kaldo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade, aprovado,
            codigo_unidade_medida)
VALUES (136961, 2026, 136961, 136962, 2, 1, 'CX12');
INSERT INTO kaldo_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) VALUES (136801, 2026, 136961);
