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
