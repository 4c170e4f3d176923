-- Demo of the items tab of the incoming-invoice detail (company 1364 of
-- empresas_1360_1361_notas_entrada.sql): the three items of note 136301 get
-- their warehouse, unit, CSTs and goods value; warehouses 136601 and 136602;
-- material 136602 with a product, a package and a composition, the "KG"
-- material 136604 with a product; the ICMS CSTs 000, 020, 040 and 060, IPI 49
-- and 50, PIS/COFINS 50 and 70, the CFOPs 1102, 2102 and 3102. Note 136601 was
-- imported from XML and has three items: the first has printed batch labels,
-- the second a physical-reception adjustment. Notes 136602 (1000.00 over 10
-- units) and 136603 (a price complement of 200.00) form a complement chain.
-- Keys 136601-136699.
INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES
  (136601, 1364, 'Almoxarifado Central'), (136602, 1364, 'Almoxarifado de Embalagens');
INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade) VALUES
  (136604, 'Carne Bovina Dianteiro', 'KG', 'N'), (136605, 'Bandeja de Isopor', 'UN', 'S')
ON CONFLICT (codigo_material) DO NOTHING;
UPDATE kaldo_mat.material SET codigo_unidade_medida = 'UN', utiliza_lote_validade = 'N'
 WHERE codigo_material IN (136301, 136302, 136303);
INSERT INTO kaldo_ven.embalagem (id_embalagem, descricao, peso) VALUES (136601, 'Fardo com 25', 1.5);
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, descricao, peso_liquido, apuracao_quantidade_expedida,
            quantidade_embalagem, embalagem_individual, id_embalagem, embalagem_coletiva, romaneio_composicao)
VALUES (136602, 136302, 'Caixa de Papelão 60x40', 0.5, 0, 25, 0.02, 136601, 0.3, 0),
       (136604, 136604, 'Dianteiro Bovino', 1, 1, 1, 0, NULL, 0, 0),
       (136605, 136605, 'Bandeja de Isopor', 0.01, 0, 1, 0, NULL, 0, 0);
INSERT INTO kaldo_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (136602, 136605, 2);
INSERT INTO kaldo_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor) VALUES
  (136302, 136001, 'CX-6040'), (136303, 136001, 'FT-48');

INSERT INTO kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, codigo_tipo_reducao,
            substituicao_tributaria)
SELECT c.codigo, c.descricao, c.tipo, c.reducao, c.st
  FROM (VALUES ('000', 'Tributada integralmente', 1, 0, 0), ('020', 'Com redução de base de cálculo', 1, 1, 0),
               ('040', 'Isenta', 2, 0, 0), ('060', 'ICMS cobrado anteriormente por substituição', 3, 0, 1))
       c(codigo, descricao, tipo, reducao, st)
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_fis.situacao_tributaria s WHERE s.codigo_situacao_tributaria = c.codigo);
UPDATE kaldo_fis.situacao_tributaria SET codigo_tipo_tributacao = 1 WHERE codigo_situacao_tributaria = '000';
INSERT INTO kaldo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao) VALUES
  ('49', 'Outras entradas', 3), ('50', 'Saída tributada', 1);
INSERT INTO kaldo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao,
            tributado_aliquota_zero)
VALUES ('50', 'Operação com direito a crédito', 1, 0), ('70', 'Operação de aquisição sem direito a crédito', 2, 0);
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, descricao, operacao)
SELECT n.codigo, n.nome, n.nome, 'E'
  FROM (VALUES (1102, 'COMPRA PARA COMERCIALIZACAO'), (2102, 'COMPRA PARA COMERCIALIZACAO FORA DO ESTADO'),
               (3102, 'COMPRA DO EXTERIOR PARA COMERCIALIZACAO')) n(codigo, nome)
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.natureza_operacao o WHERE o.codigo_natureza_operacao = n.codigo);
UPDATE kaldo_mat.natureza_operacao SET operacao = 'E' WHERE codigo_natureza_operacao IN (1102, 2102, 3102);

-- The three items of note 136301 as the items tab shows them.
UPDATE kaldo_mat.item_entrada
   SET codigo_almoxarifado = CASE WHEN codigo_material = 136302 THEN 136602 ELSE 136601 END,
       codigo_unidade_medida = 'UN', unidade_entrada = 'UN', quantidade_und = quantidade, quantidade_conversao = quantidade,
       valor_unitario_item = valor_unitario, valor_mercadoria = valor_total, icms = aliquota_icms_nfe,
       ipi = aliquota_ipi_nfe, codigo_situacao_tributaria = '000', situacao_tributaria_icms = 0,
       situacao_tributaria_ipi = 50, situacao_tributaria_pis = 50, situacao_tributaria_cofins = 50,
       percentual_desconto = 0, valor_desconto = 0, percentual_acrescimo = 0, valor_acrescimo = 0
 WHERE sequencial_nota_entrada = 136301;

-- The imported note, its complement chain, and their items.
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, id_modelo_documento_efd, situacao, origem,
            conferida, valor_total, total_produtos, descontos, despesas_acessorias, frete, valor_ipi, substituicao_icms,
            valor_servico, senha, codigo_indice, tipo_frete, importada, tipo_documentos_relacionados, rateio_manual,
            voucher, voucher_utilizado, nota_complemento, serie_complemento)
VALUES (136601, 1364, 3601, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        136001, 136001, 136055, 'A', 'M', 'N', 600.00, 600.00, 0, 0, 0, 0, 0, 0, 601, 1, 'C', 1, 'NE', 0, 0, 0, NULL, NULL),
       (136602, 1364, 3602, '1', 'NF', date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 136001, 136001, 136001, 'F', 'M', 'S', 1000.00, 1000.00,
        0, 0, 0, 0, 0, 0, 602, 1, 'C', 0, 'NE', 0, 0, 0, NULL, NULL),
       (136603, 1364, 3603, '1', 'NF', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        136001, 136001, 136001, 'A', 'M', 'N', 200.00, 200.00, 0, 0, 0, 0, 0, 0, 603, 1, 'C', 0, 'NE', 0, 0, 0, 3602, '1');
INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
            quantidade, quantidade_und, quantidade_conversao, codigo_unidade_medida, valor_unitario_item, valor_unitario,
            valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, situacao_tributaria_ipi,
            situacao_tributaria_pis, situacao_tributaria_cofins, icms, ipi, credita_icms, credita_ipi, credita_pis,
            credita_cofins, valor_ipi, valor_frete)
VALUES (136601, 136601, 136302, 136602, 100, 100, 100, 'UN', 2.00, 2.00, 200.00, 200.00, 1102, '000', 50, 50, 50, 12, 0,
        0, 0, 0, 0, 0, 0),
       (136602, 136601, 136303, 136601, 40, 40, 40, 'UN', 5.00, 5.00, 200.00, 200.00, 1102, '000', 50, 50, 50, 12, 0,
        0, 0, 0, 0, 0, 0),
       (136603, 136601, 136604, 136601, 10, 10, 10, 'KG', 20.00, 20.00, 200.00, 200.00, 1102, '040', 49, 70, 70, 0, 0,
        0, 0, 0, 0, 0, 0),
       (136604, 136602, 136303, 136601, 10, 10, 10, 'UN', 100.00, 100.00, 1000.00, 1000.00, 1102, '000', 50, 50, 50, 0, 0,
        0, 0, 0, 0, 0, 0),
       (136605, 136603, 136303, 136601, 0, 0, 0, 'UN', 200.00, 0, 200.00, 200.00, 1102, '000', 50, 50, 50, 0, 0,
        0, 0, 0, 0, 0, 0);
INSERT INTO kaldo_mat.lote_validade (id_lote_validade, sequencial_item_entrada, codigo_material, numero_lote, data_validade,
            quantidade, etiqueta_impressa)
VALUES (136601, 136601, 136302, 'L3601', date_trunc('day', LOCALTIMESTAMP(0)) + interval '90 days', 100, 1);
INSERT INTO kaldo_mat.conta_corrente_estoque_ajuste (id_conta_corrente_estoque_ajuste, codigo_material,
            sequencial_nota_entrada, quantidade)
VALUES (136601, 136303, 136601, -2);

-- The item checks: stock rows of the warehouses (the tape inactive in the
-- packaging warehouse), the warehouse 136603 of company 1360, the entry CSTs'
-- operations, the import category 136601 with a DI-complete item on note
-- 136604, the credit types and bases of CFOP 1102.
INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (136603, 1360, 'Almoxarifado Entradas');
INSERT INTO kaldo_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES
  (136302, 136601, 1), (136302, 136602, 1), (136303, 136601, 1), (136303, 136602, 0), (136604, 136601, 1),
  (136301, 136601, 1), (136302, 136603, 1);
UPDATE kaldo_fis.situacao_tributaria_ipi SET operacao = 'E';
UPDATE kaldo_fis.situacao_tributaria_pis_cofins SET operacao = 'E';
INSERT INTO kaldo_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Alíquota básica'), (2, 'Alíquotas diferenciadas');
INSERT INTO kaldo_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES (1, 1102), (1, 2102), (1, 3102);
INSERT INTO kaldo_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Aquisição de bens para revenda');
INSERT INTO kaldo_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES (1, 1102), (1, 2102), (1, 3102);
UPDATE kaldo_mat.item_entrada SET codigo_base_credito = 1, codigo_tipo_credito = 1
 WHERE sequencial_nota_entrada IN (136301, 136601, 136602, 136603);
INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
            id_modelo_documento_efd, devolucao, imprime_nota_devolucao, frete, importacao)
VALUES (136601, 'Importação de Mercadorias', 'S', 136055, 0, 0, 0, 1);
-- The price complement 136603 belongs to a complement category: its origin
-- invoice stays on screen and its item without quantity moves no stock.
INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
            id_modelo_documento_efd, devolucao, imprime_nota_devolucao, frete, nota_complemento)
VALUES (136602, 'Complemento de Preço', 'N', 136001, 0, 0, 0, 1);
UPDATE kaldo_mat.nota_entrada SET sequencial_categoria_entrada = 136602 WHERE sequencial_nota_entrada = 136603;
