-- Demo data of the chain-store distribution of the order detail: the chain
-- of client 84501 (52 stores 84501 to 84552 under one head office, store
-- 84552 blocked) and its distributed order 84501 of company 1: three items,
-- ten stores in columns 1 to 10 with their quantities ("Distribuição Rede"
-- tab, "Destinos" opens the store list).
-- Keys 84500-84999.

CREATE TEMP TABLE rede_cliente AS SELECT * FROM kaldo_fin.cliente WHERE codigo_cliente = 1;
INSERT INTO kaldo_fin.cliente
SELECT (jsonb_populate_record(r, jsonb_build_object(
          'codigo_cliente', 84500 + g,
          'razao_social', 'Rede Bom Preço Loja ' || lpad(g::text, 2, '0') || ' Ltda',
          'nome_fantazia', CASE WHEN g = 2 THEN 'Centro' ELSE 'Bom Preço ' || lpad(g::text, 2, '0') END,
          'cgc', lpad((84500000000100 + g * 100 + g % 97)::text, 14, '0'),
          'cgc_matriz', '84500000000100'))).*
  FROM rede_cliente r CROSS JOIN generate_series(1, 52) g;
INSERT INTO kaldo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, motivo, tipo, usuario)
VALUES (84501, 84552, date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days', 'Cadastro', 'D', 'KALDO'),
       (84502, 84552, date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 'Títulos vencidos', 'B', 'KALDO');

CREATE TEMP TABLE rede_pedido AS SELECT * FROM kaldo_ven.pedido WHERE sequencial_pedido = 81003;
INSERT INTO kaldo_ven.pedido
SELECT (jsonb_populate_record(p, jsonb_build_object(
          'sequencial_pedido', 84501, 'numero_pedido', 84501, 'codigo_cliente', 84501, 'distribuicao_rede', 1,
          'observacao', 'Pedido da rede distribuído entre as lojas'))).*
  FROM rede_pedido p;
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
            quantidade, quantidade_original, valor_unitario, expedido, modo_embarque, peso_medio_estoque)
VALUES (845011, 84501, 81002, 'U', 120, 120, 31, 0, 'L', 12),
       (845012, 84501, 81007, 'U', 60, 60, 35, 0, 'L', 7),
       (845013, 84501, 81004, 'P', 350.5, 350.5, 32.4, 0, 'L', NULL);
INSERT INTO kaldo_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido,
            codigo_cliente_1, codigo_cliente_2, codigo_cliente_3, codigo_cliente_4, codigo_cliente_5,
            codigo_cliente_6, codigo_cliente_7, codigo_cliente_8, codigo_cliente_9, codigo_cliente_10,
            quantidade_1, quantidade_2, quantidade_3, quantidade_4, quantidade_5,
            quantidade_6, quantidade_7, quantidade_8, quantidade_9, quantidade_10)
SELECT 84500 + i, 845010 + i, 84501, 84502, 84503, 84504, 84505, 84506, 84507, 84508, 84509, 84510,
       CASE i WHEN 3 THEN 35.25 ELSE 12 / i END, CASE i WHEN 3 THEN 20.5 ELSE 10 / i END, 6, 6, 6, 6, 6, 6, NULL, NULL
  FROM generate_series(1, 3) i;
