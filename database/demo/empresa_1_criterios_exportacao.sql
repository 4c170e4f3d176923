-- Demo data of the order item's shipping criteria and export data: order
-- 81701 of company 1 under an indirect-export category, with a kilo item of
-- picanha exported from two incoming notes (CFOP 1501 and 2501, one already
-- partly exported by an invoiced service note) and a unit item of a composed
-- product (two picanha and one alcatra boxes a kit) with two criteria.
-- Keys 81700-81799.

UPDATE kaldo.config_kaldo SET utiliza_exportacao = 0;
INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, sub_operacao, venda_exportacao_indireta)
VALUES (81701, 'Exportação indireta', 'EXP', 1);

INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, sequencial_linha, peso_liquido,
            peso_bruto, codigo_unidade_medida, quantidade_embalagem, permite_peso_padrao, romaneio_composicao)
VALUES (81701, '81701', 'Kit churrasco (2 picanha + 1 alcatra)', 81001, 81001, 32, 33.3, 'KG', 1, 1, 1);
INSERT INTO kaldo_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (81701, 81001, 2), (81701, 81002, 1);
INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_tabela, preco_minimo, preco_minimo_tabela,
            preco_maximo)
VALUES (81001, 81701, 31, 31, 29, 28.5, 60);

INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, fechado,
            sequencial_categoria_pedido, codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
            id_especie_cobranca, data_emissao, data_entrega, codigo_modalidade_frete, pedido_cliente, observacao,
            sequencial_regiao_venda)
VALUES (81701, 61701, 1, 1, 'A', 0, 81701, 2, 81001, 77001, 77001, date_trunc('day', LOCALTIMESTAMP(0)),
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '2 days', 1, 'S/N', 'Pedido de exportação indireta', 1);
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
            quantidade, quantidade_original, valor_unitario, valor_unitario_minimo, valor_unitario_tabela, expedido,
            modo_embarque, peso_medio_estoque, numero_drawnback)
VALUES (817011, 81701, 81001, 'P', 1000, 1000, 31, 28, 27.5, 0, 'B', NULL, 'DB-2026-0042'),
       (817012, 81701, 81701, 'U', 10, 10, 31, 29, 28.5, 0, 'B', 32, NULL);

-- The incoming notes of the picanha's material and what was exported from them.
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (81701, 'Frigorífico Parceiro Ltda');
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal) VALUES (81701), (81702);
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
            especie, data_emissao, data_entrada)
VALUES (81701, 81701, 1, 81701, 15001, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '12 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days'),
       (81702, 81702, 1, 81701, 15002, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '6 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days');
INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
            codigo_natureza_operacao, unidade_entrada, valor_unitario)
VALUES (81701, 81701, 81001, 800, 1501, 'KG', 24), (81702, 81702, 81001, 600, 2501, 'KG', 24.5);
-- No company: the service note stands only for the exported balance.
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, situacao) VALUES (81701, 'I');
INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, sequencial_produto, quantidade)
VALUES (81701, 81701, 81001, 150);
INSERT INTO kaldo_mat.item_nota_exportacao (sequencial_item_nota_servico, numero_re, id_nota_fiscal_entrada, quantidade)
VALUES (81701, '26/0001234-001', 81701, 150);
INSERT INTO kaldo_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_item_pedido, sequencial_nota_entrada,
            codigo_material, quantidade_exportada, numero_re)
VALUES (81701, 817011, 81701, 81001, 400, '26/0005678-001');

-- The kit's criteria: 30 boxes by production date.
INSERT INTO kaldo_ven.criterio_expedicao (id_criterio_expedicao, sequencial_item_pedido, data_inicial, data_final, quantidade,
            usuario_criacao, automatico, criterio)
VALUES (81701, 817012, date_trunc('day', LOCALTIMESTAMP(0)) - interval '20 days', date_trunc('day', LOCALTIMESTAMP(0)) - interval '11 days',
        20, 'KALDO', 0, 'P'),
       (81702, 817012, date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days', date_trunc('day', LOCALTIMESTAMP(0)), 10, 'KALDO', 0, 'P');
