-- Demo data of the order list's actions (company 29, keys 29320-29339):
-- today's sales availability by region and by team for the stock query, the
-- cancellation reasons, an order linked to the route planner, a card order
-- with a payment link, and older pending orders of the demo user's own agent
-- for both alerts of a new order.
-- Builds on empresa_29_lista_pedidos.sql and the card species of
-- empresa_1_expedicao_transportadora_cartao.sql.

DELETE FROM kaldo_ven.disponibilidade_regiao WHERE id_disponibilidade_produto BETWEEN 29320 AND 29339;
DELETE FROM kaldo_ven.disponibilidade_equipe_venda WHERE id_disponibilidade_produto BETWEEN 29320 AND 29339;
DELETE FROM kaldo_ven.disponibilidade_produto WHERE id_disponibilidade_produto BETWEEN 29320 AND 29339;
DELETE FROM kaldo_ven.disponibilidade_venda WHERE id_disponibilidade_venda BETWEEN 29320 AND 29339;
DELETE FROM kaldo_ven.retorno_roteirizador_pedido WHERE id_retorno_roteirizador_pedido BETWEEN 29320 AND 29339;
DELETE FROM kaldo_ven.retorno_roteirizador WHERE id_retorno_roteirizador BETWEEN 29320 AND 29339;
DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 29320 AND 29339;
DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 29320 AND 29339;
DELETE FROM kaldo_ven.motivo_cancelamento WHERE sequencial_motivo_cancelamento IN (1, 2, 3);

INSERT INTO kaldo_ven.motivo_cancelamento (sequencial_motivo_cancelamento, descricao) VALUES
  (1, 'Cancelamento automático'), (2, 'Desistência do cliente'), (3, 'Erro de digitação');

-- Today's availability: two products in region 29501 and team 29501.
INSERT INTO kaldo_ven.disponibilidade_venda (id_disponibilidade_venda, codigo_empresa, data)
VALUES (29320, 29, date_trunc('day', LOCALTIMESTAMP(0)));
INSERT INTO kaldo_ven.disponibilidade_produto (id_disponibilidade_produto, id_disponibilidade_venda, sequencial_produto)
VALUES (29320, 29320, 29501), (29321, 29320, 29502);
INSERT INTO kaldo_ven.disponibilidade_regiao (id_disponibilidade_produto, sequencial_regiao_venda, quantidade_inicial,
            quantidade_realocada, vendido)
VALUES (29320, 29501, 1500, 120, 930.5), (29321, 29501, 800, 0, 215);
INSERT INTO kaldo_ven.disponibilidade_equipe_venda (id_disponibilidade_produto, id_equipe_venda, quantidade_inicial,
            quantidade_realocada, vendido)
VALUES (29320, 29501, 600, -50, 310), (29321, 29501, 240, 20, 60);

-- Both alerts: the demo user acts as agent 29501; five days to cancel.
UPDATE kaldo_rh.funcionario SET id_entidade = 29510, alterar_pedidos = 1, altera_pedido_aprovado = 1
 WHERE username = 'KALDO_DEMO';
UPDATE kaldo_ven.parametros SET emitir_alerta_pedido_pendente = 1, cancelar_aut_pedidos = 1, dias_cancelamento_pedido = 5,
       emitir_alert_pedido_dt_futura = 1
 WHERE codigo_empresa = 29;

CREATE FUNCTION pg_temp.ped29a(p numeric, sit text, emissao interval, entrega interval, especie numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
              data_emissao, data_entrega, situacao, fechado, sequencial_regiao_venda, sequencial_tabela_preco,
              sequencial_condicao_pagamento, sequencial_categoria_pedido, id_especie_cobranca, codigo_modalidade_frete,
              tipo_frete, usuario_digitacao, ordem_carregamento, data_criacao, usuario_criacao)
  VALUES (p, p - 28000, 29, 29501, 29501, date_trunc('day', LOCALTIMESTAMP(0)) - emissao,
          date_trunc('day', LOCALTIMESTAMP(0)) + entrega, sit, 1, 29501, 29501, 29501, 29501, especie, 1, 'C',
          'KALDO_DEMO', 0, LOCALTIMESTAMP(0) - emissao, 'KALDO_DEMO');
  INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
              valor_unitario, tipo_unidade_medida, expedido, quantidade_peso, quantidade_expedido)
  VALUES (p * 10 + 1, p, 29501, 90, 19.40, 'P', 0, 0, 0);
$$;
SELECT pg_temp.ped29a(29320, 'E', interval '2 days', interval '0 days', 29502);   -- pending from two days ago
SELECT pg_temp.ped29a(29321, 'A', interval '1 day', interval '3 days', 29502);    -- delivery in three days
SELECT pg_temp.ped29a(29322, 'A', interval '0 days', interval '1 day', 29502);    -- linked to the route planner
SELECT pg_temp.ped29a(29323, 'E', interval '0 days', interval '2 days', 56001);   -- card order with a payment link
UPDATE kaldo_ven.pedido SET id_link = 'lnk-29323', url_link = 'https://checkout.example/lnk-29323', cartao_situacao = 'P'
 WHERE sequencial_pedido = 29323;

INSERT INTO kaldo_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, data_importacao, nome_arquivo, situacao)
VALUES (29320, 29, LOCALTIMESTAMP(0), 'rotas-29.csv', 'I');
INSERT INTO kaldo_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido, id_retorno_roteirizador, codigo_empresa,
            placa, ordem_carregamento, sequencial_pedido)
VALUES (29320, 29320, 29, 'KLD2A93', 1, 29322);
