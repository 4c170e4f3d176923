-- Demo of the "Conferência" tab of the incoming detail screen (company 1364 of
-- empresas_1360_1361_notas_entrada.sql, products of
-- empresa_1364_itens_nota_entrada.sql). Note 3701 (key 136701, divergent)
-- bought 100 kg of the "KG" material 136604 (2% tolerance) and 10 trays
-- assembled of material 136701, a composite product (two trays 136605 each);
-- its physical reception weighed 95 kg (5 kg short, past the tolerance) and
-- counted the 10 assembled trays and 20 loose ones. Its divergences: the
-- reception's, one resolved, one taken into a pending purchasing occurrence and
-- one into an occurrence already resolved. Note 3702 (key 136702, open) has
-- only the "KG" material and no reception. Keys 136701-136799.
INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade) VALUES
  (136701, 'Bandeja Montada com Tampa', 'UN', 'N');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, descricao, codigo_produto, peso_liquido,
            apuracao_quantidade_expedida, quantidade_embalagem, romaneio_composicao, percentual_tolerancia_recepcao)
VALUES (136701, 136701, 'Bandeja Montada com Tampa', '136701', 0.02, 1, 1, 0, 10);
UPDATE kaldo_ven.produto SET percentual_tolerancia_recepcao = 2 WHERE sequencial_produto = 136604;
INSERT INTO kaldo_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (136701, 136605, 2);
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, id_modelo_documento_efd, situacao, origem, conferida, valor_total, total_produtos, descontos, despesas_acessorias, frete,
            valor_ipi, substituicao_icms, valor_servico, senha, codigo_indice, tipo_frete, importada,
            tipo_documentos_relacionados, rateio_manual, voucher, voucher_utilizado)
VALUES (136701, 1364, 3701, '1', 'NF', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        136001, 136001, 136001, 'D', 'M', 'N', 600.00, 600.00, 0, 0, 0, 0, 0, 0, 3701, 1, 'C', 0, 'NE', 0, 0, 0),
       (136702, 1364, 3702, '1', 'NF', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        136001, 136001, 136001, 'A', 'M', 'N', 250.00, 250.00, 0, 0, 0, 0, 0, 0, 3702, 1, 'C', 0, 'NE', 0, 0, 0);
INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
            quantidade_caixa, valor_unitario, valor_total, codigo_natureza_operacao)
VALUES (136701, 136701, 136604, 100, NULL, 5.00, 500.00, 1102),
       (136702, 136701, 136701, 10, 10, 10.00, 100.00, 1102),
       (136703, 136702, 136604, 50, NULL, 5.00, 250.00, 1102);
INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_recepcao, numero_nota_entrada,
            serie, id_entidade, tipo_documento)
VALUES (136701, 1364, 'E', date_trunc('day', LOCALTIMESTAMP(0)), 3701, '1', 136001, 'N');
INSERT INTO kaldo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, quantidade, peso)
VALUES (136701, 136701, 136604, 4, 95), (136702, 136701, 136701, 10, 0.2), (136703, 136701, 136605, 20, 0.2);
INSERT INTO kaldo_mat.ocorrencias_compras (id_ocorrencias_compras, descricao, necessita_justificativa, necessita_aprovacao, operacao)
VALUES (136701, 'Aceite da diferença com o fornecedor', 1, 1, 'A');
INSERT INTO kaldo_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, tipo_divergencia,
            situacao, descricao, valor_a, valor_b)
VALUES (136701, 136701, 'O', 'RF', 'P', 'Recepção física do material 136604 - Carne Bovina Dianteiro difere da nota além da tolerância',
        100, 95),
       (136702, 136701, 'A', 'PR', 'R', 'Preço unitário acima da ordem de compra', 5.00, 4.80),
       (136703, 136701, 'O', 'QT', 'P', 'Quantidade da nota acima da ordem de compra', 10, 8),
       (136704, 136701, 'A', 'PZ', 'P', 'Prazo de pagamento diferente da ordem de compra', 28, 30);
INSERT INTO kaldo_mat.nota_entrada_ocorrencia (id_nota_entrada_ocorrencia, sequencial_nota_entrada, situacao, usuario_criacao,
            data_criacao)
VALUES (136701, 136701, 'P', 'KALDO_DEMO', date_trunc('day', LOCALTIMESTAMP(0))),
       (136702, 136701, 'R', 'KALDO_DEMO', date_trunc('day', LOCALTIMESTAMP(0)));
INSERT INTO kaldo_mat.nota_entrada_ocorr_item (id_nota_entrada_ocorr_item, id_nota_entrada_divergencia, id_nota_entrada_ocorrencia,
            id_ocorrencias_compras, tipo, situacao, justificativa, usuario_criacao, data_criacao, usuario_aprovacao, data_aprovacao)
VALUES (136701, 136703, 136701, NULL, 'NO', 'P', NULL, 'KALDO_DEMO', date_trunc('day', LOCALTIMESTAMP(0)), NULL, NULL),
       (136702, 136704, 136702, 136701, 'NO', 'A', 'Prazo aceito pelo comprador', 'KALDO_DEMO',
        date_trunc('day', LOCALTIMESTAMP(0)), 'KALDO_DEMO', date_trunc('day', LOCALTIMESTAMP(0)));

-- An entry adjustment of one assembled tray brings note 3701's tray count back
-- within its tolerance.
INSERT INTO kaldo_mat.conta_corrente_estoque_ajuste (id_conta_corrente_estoque_ajuste, codigo_material, sequencial_nota_entrada,
            quantidade, operacao)
VALUES (136701, 136701, 136701, 1, 'E');

-- Reopen refusals: note 3703 (136703, closed, category 136701 that does not
-- update stock on entry) is behind inventory 136701, finished two days after
-- its entry; note 3704 (136704, closed, entered forty days ago) lies in a
-- closed ICMS/IPI assessment and has a payable title already approved (the
-- title check runs with the configuration's aprovacao_pagamento = 1).
CREATE TEMP TABLE categoria_conferencia AS
  SELECT * FROM kaldo_mat.categoria_nota_entrada WHERE sequencial_categoria_entrada = 136001;
UPDATE categoria_conferencia SET sequencial_categoria_entrada = 136701, descricao = 'Compra sem Estoque na Entrada',
       atualiza_estoque_entrada = 'N';
INSERT INTO kaldo_mat.categoria_nota_entrada SELECT * FROM categoria_conferencia;
DROP TABLE categoria_conferencia;
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, id_modelo_documento_efd, situacao, origem, conferida,
            valor_total, total_produtos, descontos, despesas_acessorias, frete, valor_ipi, substituicao_icms, valor_servico, senha,
            codigo_indice, tipo_frete, importada, tipo_documentos_relacionados, rateio_manual, voucher, voucher_utilizado)
VALUES (136703, 1364, 3703, '1', 'NF', date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days', 136001, 136701, 136001, 'F', 'M', 'S', 100.00, 100.00, 0, 0, 0,
        0, 0, 0, 3703, 1, 'C', 0, 'NE', 0, 0, 0),
       (136704, 1364, 3704, '1', 'NF', date_trunc('day', LOCALTIMESTAMP(0)) - interval '40 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '40 days', 136001, 136001, 136001, 'F', 'M', 'S', 150.00, 150.00, 0, 0, 0,
        0, 0, 0, 3704, 1, 'C', 0, 'NE', 0, 0, 0);
INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, valor_unitario,
            valor_total, codigo_natureza_operacao)
VALUES (136704, 136703, 136604, 20, 5.00, 100.00, 1102), (136705, 136704, 136604, 30, 5.00, 150.00, 1102);
INSERT INTO kaldo_pcp.parametros (codigo_empresa, utiliza_data_base_inventario) VALUES (1364, 0);
INSERT INTO kaldo_pcp.inventario (id_inventario, codigo_almoxarifado, situacao, data_criacao, data_base_estoque, data_fim_contagem)
VALUES (136701, 136601, 2, date_trunc('day', LOCALTIMESTAMP(0)) - interval '9 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '9 days', date_trunc('day', LOCALTIMESTAMP(0)) - interval '8 days');
INSERT INTO kaldo_pcp.inventario_produto (id_inventario, sequencial_produto) VALUES (136701, 136604);
INSERT INTO kaldo_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final, data_fechamento)
VALUES (136701, 1364, date_trunc('day', LOCALTIMESTAMP(0)) - interval '45 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '35 days', date_trunc('day', LOCALTIMESTAMP(0)) - interval '30 days');
INSERT INTO kaldo_fin.parametros (codigo_empresa, aprova_titulo_fechamento_nota, permite_aprovacao_criador) VALUES (1364, 0, 0)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada, observacao, origem,
            situacao_aprovacao, valor)
VALUES (136701, 1364, 136704, 'Boleto', 'M', 'A', 150.00);
