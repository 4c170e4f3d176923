-- Demo data of the order item editor ("Detalhe Itens"), beside the items of
-- order 81001: products whose code is their material's (the stock panel reads
-- the product code as the material's), one sold by units with 40 boxes in two
-- warehouses, one sold by kilos and shipped manually, one blocked by its
-- latest block row, one off the agent's lines; the FIFO campaign linked to
-- the agent and the table; the day's sales quota of region 1; sales orders
-- and slaughter destinations (one inactive); billing-unit conversions; and a
-- re-invoiced order (81101) with a kilo item whose quantity is locked.
-- Keys 81100-81199.

INSERT INTO kaldo_mat.material (codigo_material, tipo_material, nome) VALUES (81101, 'P', 'Frango inteiro'),
       (81102, 'P', 'Coxa de frango'), (81103, 'P', 'Linguiça toscana'), (81104, 'P', 'Pernil suíno');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, sequencial_linha, peso_liquido,
            peso_bruto, codigo_unidade_medida, quantidade_embalagem, permite_peso_padrao, romaneio_composicao,
            tipo_unidade_expedicao, forma_expedicao_padrao, tipo_classificacao, permite_carregar_producao_dia)
VALUES (81101, '81101', 'Frango inteiro congelado cx 18 kg', 81101, 81001, 18, 18.6, 'KG', 1, 1, 0, 'U', 'L', 'CCO', 1),
       (81102, '81102', 'Coxa de frango kg', 81102, 81001, 1, 1.02, 'KG', 1, 0, 0, 'P', 'B', NULL, 0),
       (81103, '81103', 'Linguiça toscana cx 5 kg', 81103, 81001, 5, 5.2, 'KG', 1, 1, 0, 'U', 'L', NULL, 0),
       (81104, '81104', 'Pernil suíno cx 20 kg', 81104, 81002, 20, 20.5, 'KG', 1, 1, 0, 'U', 'L', NULL, 0);
INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_tabela, preco_minimo,
            preco_minimo_tabela, preco_maximo, preco_promocao)
VALUES (81001, 81101, 12.9, 12.9, 11.5, 11.2, 30, 11.9), (81001, 81102, 9.8, 9.8, 8.9, 8.7, 20, NULL),
       (81001, 81103, 15.4, 15.4, 14, 13.8, 30, NULL), (81001, 81104, 17.2, 17.2, 16, 15.8, 30, NULL);
INSERT INTO kaldo_mat.historico_bloqueio_material (codigo_material, data, tipo, motivo)
VALUES (81103, date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days', 'L', 'Liberado pela qualidade'),
       (81103, date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 'B', 'Análise microbiológica pendente');
INSERT INTO kaldo_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CX', 'Caixa'), ('PC', 'Peça')
ON CONFLICT (codigo_unidade_medida) DO NOTHING;
INSERT INTO kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) VALUES (81101, 'CX', 18), (81102, 'PC', 4);

-- The campaign of the items offered to the agent on the order's table.
INSERT INTO kaldo_ven.campanha_fifo_item (id_campanha_fifo, sequencial_produto, preco) VALUES (81001, 81101, 11.4);
INSERT INTO kaldo_ven.campanha_fifo_representante (id_campanha_fifo, id_entidade)
SELECT 81001, r.id_entidade FROM kaldo_fin.representante r WHERE r.codigo_representante = 2 AND r.id_entidade IS NOT NULL;
INSERT INTO kaldo_ven.campanha_fifo_tabela_preco (id_campanha_fifo, sequencial_tabela_preco) VALUES (81001, 81001);

-- 40 boxes of the unit product in two warehouses, one produced tomorrow.
INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (81101, 1, 'Câmara fria 2')
ON CONFLICT (codigo_almoxarifado) DO NOTHING;
INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, sequencial_produto, peso, codigo_almoxarifado, numero_caixa, data_producao)
SELECT 81100 + g, 81101, 17.5 + (g % 5) * 0.25, CASE WHEN g % 2 = 0 THEN 81001 ELSE 81101 END, '811-' || g,
       date_trunc('day', LOCALTIMESTAMP(0)) - CASE WHEN g = 40 THEN interval '-1 day' ELSE interval '2 days' END
  FROM generate_series(1, 40) g;

-- The day's quota of region 1: 60 + 10 − 22.
INSERT INTO kaldo_ven.disponibilidade_venda (id_disponibilidade_venda, codigo_empresa, data)
VALUES (81101, 1, date_trunc('day', LOCALTIMESTAMP(0)));
INSERT INTO kaldo_ven.disponibilidade_produto (id_disponibilidade_produto, id_disponibilidade_venda, sequencial_produto)
VALUES (81101, 81101, 81101);
INSERT INTO kaldo_ven.disponibilidade_regiao (id_disponibilidade_produto, sequencial_regiao_venda, quantidade_inicial,
            quantidade_realocada, vendido)
VALUES (81101, 1, 60, 10, 22);

INSERT INTO kaldo_ven.ordem_venda (id_ordem_venda, descricao) VALUES (81101, 'Contrato exportação frango 2026'),
       (81102, 'Contrato mercado interno');
INSERT INTO kaldo_ven.ordem_venda_item (id_ordem_venda, sequencial_produto, quantidade) VALUES (81101, 81101, 2000),
       (81102, 81101, 500), (81102, 81102, 800);
INSERT INTO kaldo_pec.destino_abate (id_destino_abate, descricao, sigla, ativo) VALUES (81101, 'China', 'CN', 1),
       (81102, 'União Europeia', 'UE', 1), (81103, 'Rússia', 'RU', 0);

-- A re-invoiced order: its kilo item shows the expedited units and keeps its quantity.
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, fechado,
            sequencial_categoria_pedido, codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
            id_especie_cobranca, data_emissao, data_entrega, codigo_modalidade_frete, pedido_cliente, observacao,
            sequencial_regiao_venda)
VALUES (81101, 141101, 1, 1, 'A', 0, 1, 2, 81001, 77001, 77001, date_trunc('day', LOCALTIMESTAMP(0)),
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '2 days', 1, 'S/N', 'Refaturamento de devolução', 1);
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
            quantidade, quantidade_original, valor_unitario, expedido, modo_embarque, quantidade_expedido,
            trava_qtde_item_refaturado)
VALUES (811011, 81101, 81102, 'P', 120, 120, 9.8, 0, 'B', 30, 1);
INSERT INTO kaldo_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido) VALUES (81101, 81001);
INSERT INTO kaldo_ven.devolucao_pedido_refaturado (id_devolucao_pedido_refaturado, id_devolucao_pedido, sequencial_pedido)
VALUES (81101, 81101, 81101);
