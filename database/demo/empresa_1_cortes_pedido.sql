-- Demo data of the order detail's cut dialogs and of the re-invoicing of a
-- return bulletin: client 1 of company 1 has an open order (83001) with a
-- weight item and a box item, a pending weight cut on order 83002, a pending
-- box cut and a discarded cut on order 83003; boxes in stock for two of the
-- three products; bulletin 83001 asks for re-invoicing and its re-invoiced
-- order 83004 rides the open load list 83001. Keys 83000-83999.

INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa) VALUES (83001, 1);
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida,
            peso_liquido)
VALUES (83001, '83001', 'Picanha Bovina Resfriada', 83, 'KG', 2.5),
       (83002, '83002', 'Linguiça Toscana Caixa 5 kg', 83, 'CX', 5),
       (83003, '83003', 'Costela Bovina Congelada', 83, 'KG', 10);

INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, sequencial_produto, peso, codigo_almoxarifado, data_producao)
SELECT 83000 + g, CASE WHEN g <= 12 THEN 83001 ELSE 83002 END, CASE WHEN g <= 12 THEN 2.5 ELSE 5 END, 83001,
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day'
  FROM generate_series(1, 16) g;

INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
            situacao, fechado, data_emissao, data_entrega, valor_total, sequencial_regiao_venda)
VALUES (83001, 83001, 1, 1, 2, 'A', 0, date_trunc('day', LOCALTIMESTAMP(0)),
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '2 days', 0, 1),
       (83002, 83002, 1, 1, 2, 'A', 1, date_trunc('day', LOCALTIMESTAMP(0)) - interval '6 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '4 days', 0, 1),
       (83003, 83003, 1, 1, 2, 'A', 1, date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 0, 1);

INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
            quantidade, quantidade_original, valor_unitario, valor_unitario_tabela, peso_medio_estoque, modo_embarque,
            expedido, quantidade_corte, quantidade_resgatada, data_corte, usuario_corte, justificativa_corte,
            data_descarte, usuario_descarte)
VALUES (83011, 83001, 83001, 'P', 20, 20, 54.9, 56, 2.5, 'L', 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (83012, 83001, 83002, 'U', 6, 6, 21.5, 22, 5, 'L', 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (83021, 83002, 83001, 'P', 4, 10, 54.9, 56, 2.5, 'L', 0, 6, 0,
        LOCALTIMESTAMP(0) - interval '5 days', 'VENDAS', 'Produção do dia não atendeu o pedido', NULL, NULL),
       (83031, 83003, 83002, 'U', 2, 6, 21.5, 22, 5, 'L', 0, 4, 0,
        LOCALTIMESTAMP(0) - interval '2 days', 'VENDAS', 'Falta de caixas na expedição', NULL, NULL),
       (83032, 83003, 83003, 'P', 0, 30, 38, 40, 10, 'L', 1, 30, 0,
        LOCALTIMESTAMP(0) - interval '2 days', 'VENDAS', 'Produto avariado', LOCALTIMESTAMP(0) - interval '1 day',
        'GERENTE');

-- The bulletin's re-invoiced order, closed and first on the open load list.
INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, sequencial_regiao_venda,
            usuario_visto, liberado, expedido, placa_veiculo, uf_placa)
VALUES (83001, 1, LOCALTIMESTAMP(0), date_trunc('day', LOCALTIMESTAMP(0)), 1, 'VENDAS', 1, 1, 'MTA 4821', 'MT');
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
            situacao, fechado, data_emissao, valor_total, sequencial_regiao_venda, sequencial_romaneio,
            ordem_carregamento)
VALUES (83004, 83004, 1, 1, 2, 'A', 1, date_trunc('day', LOCALTIMESTAMP(0)), 0, 1, 83001, 0);
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
            quantidade, quantidade_original, valor_unitario, modo_embarque, expedido)
VALUES (83041, 83004, 83001, 'P', 12.5, 12.5, 54.9, 'L', 0);
INSERT INTO kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, data_ocorrencia,
            observacao, refaturamento, pendente_refaturamento)
VALUES (83001, 83002, LOCALTIMESTAMP(0) - interval '1 day', 'Cliente recusou parte da carga', 1, 1);
INSERT INTO kaldo_ven.boletim_pedido_refaturado (id_boletim_pedido_refaturado, id_boletim_ocorrencia_dev,
            sequencial_romaneio, sequencial_pedido)
VALUES (83001, 83001, 83001, 83004);
