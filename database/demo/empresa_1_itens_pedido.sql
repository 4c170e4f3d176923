-- Demo data of the items of the order detail screen ("Editar Pedido" of the
-- invoicing screen): order 81001 of company 1 with ten items, by unit and by
-- weight, one cancelled, one wholly cut, one with batches and one below its
-- minimum; products on and off the representative's lines (line 81002 is
-- not the agent's), a FIFO campaign, a base table lacking one product, a
-- grouped platform order (81002) and a chain order with its distribution
-- rows (81003). Boxes in stock for the commercial stock panel.
-- Keys 81000-81999.

INSERT INTO kaldo_ven.linha (sequencial_linha, descricao) VALUES (81001, 'Cortes bovinos'), (81002, 'Suínos');
INSERT INTO kaldo_ven.linha_representante (codigo_representante, sequencial_linha) VALUES (2, 81001);
INSERT INTO kaldo_mat.material (codigo_material, tipo_material, nome) VALUES (81001, 'P', 'Carne bovina'),
       (81002, 'P', 'Carne suína'), (81003, 'S', 'Serviço de corte');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, sequencial_linha, peso_liquido,
            peso_bruto, codigo_unidade_medida, quantidade_embalagem, permite_peso_padrao, romaneio_composicao)
VALUES (81001, '81001', 'Picanha resfriada cx 10 kg', 81001, 81001, 10, 10.4, 'KG', 1, 1, 0),
       (81002, '81002', 'Alcatra resfriada cx 12 kg', 81001, 81001, 12, 12.5, 'KG', 1, 1, 0),
       (81003, '81003', 'Maminha resfriada cx 8 kg', 81001, 81001, 8, 8.3, 'KG', 1, 1, 0),
       (81004, '81004', 'Costela bovina kg', 81001, 81001, 1, 1.05, 'KG', 1, 0, 0),
       (81005, '81005', 'Fraldinha cx 9 kg', 81001, 81001, 9, 9.3, 'KG', 1, 1, 0),
       (81006, '81006', 'Contrafilé cx 15 kg', 81001, 81001, 15, 15.6, 'KG', 1, 1, 0),
       (81007, '81007', 'Cupim cx 7 kg', 81001, 81001, 7, 7.2, 'KG', 1, 1, 0),
       (81008, '81008', 'Acém kg', 81001, 81001, 1, 1.02, 'KG', 1, 0, 0),
       (81009, '81009', 'Patinho cx 11 kg', 81001, 81001, 11, 11.4, 'KG', 1, 1, 0),
       (81010, '81010', 'Músculo cx 10 kg', 81001, 81001, 10, 10.3, 'KG', 1, 1, 0),
       (81011, '81011', 'Lombo suíno cx 10 kg', 81002, 81002, 10, 10.3, 'KG', 1, 1, 0),
       (81012, '81012', 'Serviço de porcionamento', 81003, 81001, 0, 0, 'UN', 1, 0, 0);
INSERT INTO kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) VALUES (81001, 'CX', 10);

-- The order's table (derived from base table 81009, which lacks 81010) with
-- minimum, promotional and maximum prices.
INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco, variacao_unidade_vendida,
            codigo_empresa, sequencial_tabela_base)
VALUES (81009, 81009, 'Tabela base bovinos', 'UN', 0, 1, NULL),
       (81001, 81001, 'Tabela bovinos', 'UN', 0, 1, 81009);
INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_tabela, preco_minimo,
            preco_minimo_tabela, preco_maximo, preco_promocao)
SELECT 81001, p.sequencial_produto, 30 + p.sequencial_produto - 81000, 30 + p.sequencial_produto - 81000,
       28 + p.sequencial_produto - 81000, 27.5 + p.sequencial_produto - 81000, 60, NULL
  FROM kaldo_ven.produto p WHERE p.sequencial_produto BETWEEN 81001 AND 81012;
INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco)
SELECT 81009, p.sequencial_produto, 25 + p.sequencial_produto - 81000
  FROM kaldo_ven.produto p WHERE p.sequencial_produto BETWEEN 81001 AND 81009;

INSERT INTO kaldo_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, descricao, data_vigencia_inicial, data_vigencia_final)
VALUES (81001, 1, 'Queima de estoque picanha', date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '25 days');
INSERT INTO kaldo_ven.campanha_fifo_item (id_campanha_fifo, sequencial_produto, preco) VALUES (81001, 81001, 26.9);

CREATE FUNCTION pg_temp.pedido81(ped int, extra text DEFAULT NULL) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, fechado,
              sequencial_categoria_pedido, codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
              id_especie_cobranca, data_emissao, data_entrega, codigo_modalidade_frete, pedido_cliente, observacao,
              sequencial_regiao_venda)
  VALUES (ped, 60000 + ped, 1, 1, 'A', 0, 1, 2, 81001, 77001, 77001, date_trunc('day', LOCALTIMESTAMP(0)),
          date_trunc('day', LOCALTIMESTAMP(0)) + interval '2 days', 1, 'S/N', 'Pedido de demonstração dos itens', 1);
  IF extra IS NOT NULL THEN
    EXECUTE format('UPDATE kaldo_ven.pedido SET %s WHERE sequencial_pedido = %s', extra, ped);
  END IF;
END $$;

SELECT pg_temp.pedido81(81001);
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
            quantidade, quantidade_original, valor_unitario, valor_unitario_minimo, valor_unitario_tabela, expedido,
            modo_embarque, rotulo, quantidade_corte, id_campanha_fifo, peso_medio_estoque)
VALUES (810011, 81001, 81001, 'U', 12, 12, 26.9, 28, 27.5, 0, 'L', NULL, NULL, 81001, 10),
       (810012, 81001, 81002, 'U', 10, 10, 33.5, 29, 28.5, 0, 'L', NULL, NULL, NULL, 12),
       (810013, 81001, 81003, 'U', 6, 6, 31.9, 30, 29.5, 0, 'L', 'CANCELADO', NULL, NULL, 8),
       (810014, 81001, 81004, 'P', 250.5, 250.5, 32.4, 31, 30.5, 0, 'L', NULL, NULL, NULL, NULL),
       (810015, 81001, 81005, 'U', 0, 8, 35, 32, 31.5, 0, 'L', NULL, 8, NULL, 9),
       (810016, 81001, 81006, 'U', 5, 5, 36.2, 33, 32.5, 1, 'B', NULL, NULL, NULL, 15),
       (810017, 81001, 81007, 'U', 9, 9, 34.1, 34, 33.5, 0, 'L', NULL, NULL, NULL, 7),
       (810018, 81001, 81008, 'P', 180, 180, 38, 35, 34.5, 0, 'L', NULL, NULL, NULL, NULL),
       (810019, 81001, 81009, 'U', 4, 4, 39.9, 36, 35.5, 0, 'L', NULL, NULL, NULL, 11),
       (810020, 81001, 81010, 'U', 3, 3, 41, 37, 36.5, 0, 'L', NULL, NULL, NULL, 10);
-- The boxes of the boxed item (in shipping: it can be neither deleted nor cut).
INSERT INTO kaldo_ven.item_pedido_lote (sequencial_item_pedido, sequencial_produto, volumes, peso, numero_caixa, data_producao,
            quantidade)
VALUES (810016, 81006, 1, 15.2, '81006-1', date_trunc('day', LOCALTIMESTAMP(0)), 1),
       (810016, 81006, 1, 14.9, '81006-2', date_trunc('day', LOCALTIMESTAMP(0)), 1);
UPDATE kaldo_ven.item_pedido SET quantidade_expedido = 2, quantidade_peso = 30.1 WHERE sequencial_item_pedido = 810016;

-- A platform order already grouped and invoiced through its grouping order.
SELECT pg_temp.pedido81(81002, 'pedido_plataforma = 1');
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
            quantidade, quantidade_original, valor_unitario, expedido, modo_embarque)
VALUES (810021, 81002, 81002, 'U', 20, 20, 31, 0, 'L');
SELECT pg_temp.pedido81(81004);
INSERT INTO kaldo_ven.distribuicao_pedido (id_distribuicao_pedido, sequencial_pedido) VALUES (81001, 81004);
INSERT INTO kaldo_ven.item_distribuicao_pedido (id_item_distribuicao_pedido, id_distribuicao_pedido, sequencial_pedido,
            sequencial_item_pedido, quantidade)
VALUES (81001, 81001, 81002, 810021, 20);
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_empresa) VALUES (81001, 81004, 1);

-- A chain order: each item with its row of stores.
SELECT pg_temp.pedido81(81003, 'distribuicao_rede = 1');
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
            quantidade, quantidade_original, valor_unitario, expedido, modo_embarque)
VALUES (810031, 81003, 81002, 'U', 30, 30, 31, 0, 'L'), (810032, 81003, 81007, 'U', 12, 12, 35, 0, 'L');
INSERT INTO kaldo_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido, codigo_cliente_1,
            codigo_cliente_2, codigo_cliente_3, quantidade_1, quantidade_2, quantidade_3)
VALUES (81001, 810031, 1, 2, 3, 10, 10, 10), (81002, 810032, 1, 2, 3, 4, 4, 4);

-- Boxes in stock for the commercial stock of the first products.
INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (81001, 1, 'Câmara fria 1')
ON CONFLICT (codigo_almoxarifado) DO NOTHING;
INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, sequencial_produto, peso, codigo_almoxarifado, numero_caixa, data_producao)
SELECT 81000 + g, 81001 + (g % 3), 9.5 + (g % 4) * 0.25, 81001, '81-' || g, date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day'
  FROM generate_series(1, 30) g;
