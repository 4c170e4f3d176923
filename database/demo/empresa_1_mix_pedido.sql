-- Demo data of the order detail's negotiated mix and price release
-- ("Editar Pedido" of the invoicing screen), and a return bulletin to
-- re-invoice. Company 1. Keys 84000-84499.
--   table 84001 prices by the units sold for the whole order: up to 50
--   units the table's price, up to 100 one real less, above two less;
--   order 84001 on it has 70 units against a forecast of 100 ("&Calcular"
--   asks to raise the forecast; the release button refuses);
--   order 84002 has reached its forecast of 70: its item 840021 has a
--   release bound to it and its item 840022 an unbound one;
--   bulletin 84001 brought back three products of order 84090, to be
--   invoiced again.

INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco, variacao_unidade_vendida,
            tipo_qtde_negociada, codigo_empresa)
VALUES (84001, 84001, 'Tabela mix bovinos', 'UN', 1, 'P', 1);
INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_tabela, peso_minimo_negociado)
SELECT 84001, p.sequencial_produto, 30 + p.sequencial_produto - 81000, 30 + p.sequencial_produto - 81000, 10
  FROM kaldo_ven.produto p WHERE p.sequencial_produto BETWEEN 81001 AND 81003;
INSERT INTO kaldo_ven.item_preco_faixa (sequencial_tabela_preco, sequencial_produto, faixa, quantidade_maxima, valor_desconto)
SELECT 84001, p.sequencial_produto, f.faixa, f.maxima, f.valor
  FROM kaldo_ven.produto p
 CROSS JOIN (VALUES (1, 50, 0), (2, 100, -1), (3, 99999, -2)) f (faixa, maxima, valor)
 WHERE p.sequencial_produto BETWEEN 81001 AND 81003;

CREATE FUNCTION pg_temp.pedido84(ped int, prevista numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, fechado,
              sequencial_categoria_pedido, codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
              id_especie_cobranca, data_emissao, data_entrega, codigo_modalidade_frete, pedido_cliente, observacao,
              sequencial_regiao_venda, quantidade_prevista)
  VALUES (ped, 60000 + ped, 1, 1, 'A', 0, 1, 2, 84001, 77001, 77001, date_trunc('day', LOCALTIMESTAMP(0)),
          date_trunc('day', LOCALTIMESTAMP(0)) + interval '2 days', 1, 'S/N', 'Pedido de demonstração do mix', 1,
          prevista)
$$;

SELECT pg_temp.pedido84(84001, 100);
SELECT pg_temp.pedido84(84002, 70);
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
            quantidade, quantidade_original, valor_unitario, expedido, modo_embarque)
VALUES (840011, 84001, 81001, 'U', 30, 30, 31, 0, 'L'),
       (840012, 84001, 81002, 'U', 40, 40, 32, 0, 'L'),
       (840021, 84002, 81001, 'U', 30, 30, 29.5, 0, 'L'),
       (840022, 84002, 81002, 'U', 40, 40, 30.5, 0, 'L');

INSERT INTO kaldo_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_representante, codigo_cliente,
            sequencial_tabela_preco, sequencial_produto, preco_anterior, preco_liberado, data_vencimento,
            peso_minimo_liberacao, sequencial_item_pedido, comissao, altera_comissao, preco_custo_anterior,
            preco_custo_liberado, altera_preco_custo, venda_liberada, liberado_preco_fora_alcada, rede)
VALUES (84001, 1, 2, 1, 84001, 81001, 30, 29.5, date_trunc('day', LOCALTIMESTAMP(0)), 70, 840021, 0, 0, 0, 0, 0, 0, 0, 0),
       (84002, 1, 2, 1, 84001, 81002, 31, 30.5, date_trunc('day', LOCALTIMESTAMP(0)), 70, NULL, 0, 0, 0, 0, 0, 0, 0, 0);

-- The sale that came back and its bulletin: a boxed unit item, a loose
-- weight item and a unit item, two of them for the client itself and one
-- for anyone.
SELECT pg_temp.pedido84(84090, 0);
UPDATE kaldo_ven.pedido SET sequencial_tabela_preco = 81001, quantidade_prevista = NULL, fechado = 1
 WHERE sequencial_pedido = 84090;
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
            quantidade, quantidade_original, valor_unitario, valor_unitario_tabela, expedido, modo_embarque,
            quantidade_expedido, quantidade_peso)
VALUES (840901, 84090, 81001, 'U', 10, 10, 31, 30, 1, 'B', 10, 100),
       (840902, 84090, 81004, 'P', 120, 120, 32.4, 31, 1, 'L', 12, 120),
       (840903, 84090, 81003, 'U', 6, 6, 31.9, 30, 1, 'L', 6, 48);
INSERT INTO kaldo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (84001, 'Avaria no transporte');
INSERT INTO kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao,
            codigo_motivo_devolucao_venda, refaturamento, pendente_refaturamento, data_ocorrencia, observacao)
VALUES (84001, 84090, 'R', 84001, 1, 1, date_trunc('day', LOCALTIMESTAMP(0)), 'Devolução parcial para refaturar');
INSERT INTO kaldo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_item_pedido, sequencial_pedido,
            sequencial_produto, quantidade, peso, valor_unitario, codigo_unidade_medida, cliente_destino_refaturamento)
VALUES (84001, 840901, 84090, 81001, 4, 40, 31, 'UN', 1),
       (84001, 840902, 84090, 81004, 5, 50, 32.4, 'KG', 1),
       (84001, 840903, 84090, 81003, 2, 16, 31.9, 'UN', NULL);
