-- Demo data of the sales-order list (company 29, keys 29300-29399): orders
-- of the region and the team branch in every displayed status, an order with
-- two outgoing notes, an export order, an order awaiting a price release,
-- the demo user's visibility rights and customer names by company name;
-- the export order's commercial section and port, an item with a price
-- release logged and a cut.
-- Builds on empresa_29_romaneio_pedidos.sql (customers, teams, regions).

DELETE FROM kaldo_mat.nota_saida WHERE sequencial_pedido BETWEEN 29300 AND 29399;
DELETE FROM kaldo_ven.container WHERE sequencial_pedido BETWEEN 29300 AND 29399;
DELETE FROM kaldo_ven.liberacao_preco WHERE id_liberacao_preco BETWEEN 29300 AND 29399;
DELETE FROM kaldo_ven.item_pedido_log WHERE id_item_pedido_log BETWEEN 29300 AND 29399;
DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 29300 AND 29399;
DELETE FROM kaldo_ven.secao_comercial WHERE id_secao_comercial = 29301;
DELETE FROM kaldo_ven.porto WHERE sequencial_porto = 29301;
DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 29300 AND 29399;
DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio BETWEEN 29300 AND 29399;

UPDATE kaldo_ven.parametros SET tipo_nome_cliente = 'R' WHERE codigo_empresa = 29;
UPDATE kaldo_ven.tabela_preco SET variacao_unidade_vendida = 0 WHERE sequencial_tabela_preco = 29501;
UPDATE kaldo_rh.funcionario SET visualizar_pedidos = 1, visualiza_pedidos_usuario = 0, visualiza_pedido_equipe = 1,
       permite_liberar_preco_venda = 1, cancelar_pedido = 1
 WHERE username = 'KALDO_DEMO';
UPDATE kaldo.config_kaldo SET gerar_romaneio_pedido = 1;

-- Order: key, status, closed, team (null: region branch), region, quantity, price, expedited quantity.
CREATE FUNCTION pg_temp.ped29l(p numeric, sit text, fech numeric, eqp numeric, reg numeric, qtd numeric,
                               preco numeric, exped numeric) RETURNS void LANGUAGE sql AS $$
  INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
              data_emissao, data_entrega, situacao, fechado, id_equipe_venda, sequencial_regiao_venda,
              sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_categoria_pedido, id_especie_cobranca,
              codigo_modalidade_frete, tipo_frete, usuario_digitacao, ordem_carregamento, data_criacao, usuario_criacao)
  VALUES (p, p - 28000, 29, 29501 + p % 4, 29501, date_trunc('day', LOCALTIMESTAMP(0)),
          date_trunc('day', LOCALTIMESTAMP(0)) + interval '3 days', sit, fech, eqp, reg, 29501, 29501, 29501, 29502,
          1, 'C', 'KALDO_DEMO', 0, LOCALTIMESTAMP(0), 'KALDO_DEMO');
  INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
              valor_unitario, tipo_unidade_medida, expedido, quantidade_peso, quantidade_expedido)
  VALUES (p * 10 + 1, p, 29501, qtd, preco, 'P', CASE WHEN exped >= qtd THEN 1 ELSE 0 END, exped, exped),
         (p * 10 + 2, p, 29502, 10, 35.00, 'U', 0, 0, 0);
$$;
SELECT pg_temp.ped29l(29301, 'E', 1, NULL, 29501, 120, 18.90, 0);      -- Pendente
SELECT pg_temp.ped29l(29302, 'A', 0, NULL, 29501, 80, 21.50, 0);       -- Incompleto (open)
SELECT pg_temp.ped29l(29303, 'A', 1, NULL, 29501, 200, 19.00, 200);    -- Expedido (with the unit item expedited below)
SELECT pg_temp.ped29l(29304, 'A', 1, 29501, 29501, 300, 17.80, 120);   -- Em Expedição (team branch)
SELECT pg_temp.ped29l(29305, 'A', 1, 29501, 29501, 150, 22.00, 0);     -- Aprovado (team branch)
SELECT pg_temp.ped29l(29306, 'C', 1, NULL, 29501, 90, 20.00, 0);       -- Cancelado
SELECT pg_temp.ped29l(29307, 'F', 1, NULL, 29501, 400, 16.40, 400);    -- Faturado, two notes
SELECT pg_temp.ped29l(29308, 'R', 1, 29502, 29502, 60, 18.10, 0);      -- Reprovado (team branch)
SELECT pg_temp.ped29l(29309, 'A', 1, NULL, 29501, 500, 18.00, 0);      -- export order: listed only on consultation
SELECT pg_temp.ped29l(29310, 'E', 1, NULL, 29501, 100, 12.00, 0);      -- awaiting a price release
UPDATE kaldo_ven.item_pedido SET expedido = 1, quantidade_expedido = 10 WHERE sequencial_item_pedido = 293032;
INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, expedido)
VALUES (29301, 29, LOCALTIMESTAMP(0), 0);
UPDATE kaldo_ven.pedido SET sequencial_romaneio = 29301 WHERE sequencial_pedido IN (29303, 29304);
UPDATE kaldo_ven.pedido SET data_cancelamento = LOCALTIMESTAMP(0), usuario_cancelamento = 'KALDO_DEMO'
 WHERE sequencial_pedido = 29306;
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_empresa, nota_saida, especie, serie, situacao)
VALUES (29301, 29307, 29, 7301, 'NF', '1', 'I'), (29302, 29307, 29, 7302, 'NF', '1', 'I');
UPDATE kaldo_ven.pedido SET data_faturamento = date_trunc('day', LOCALTIMESTAMP(0)) WHERE sequencial_pedido = 29307;
INSERT INTO kaldo_ven.container (id_container, sequencial_pedido, numero_container) VALUES (29301, 29309, 'MSCU2930901');
UPDATE kaldo_ven.item_pedido SET valor_unitario_minimo = 15.00 WHERE sequencial_item_pedido = 293101;
INSERT INTO kaldo_ven.secao_comercial (id_secao_comercial, descricao) VALUES (29301, 'Exportação direta');
INSERT INTO kaldo_ven.porto (sequencial_porto, descricao, uf) VALUES (29301, 'Porto de Paranaguá', 'PR');
UPDATE kaldo_ven.pedido SET id_secao_comercial = 29301, sequencial_porto = 29301 WHERE sequencial_pedido = 29309;
INSERT INTO kaldo_ven.item_pedido_log (id_item_pedido_log, sequencial_item_pedido, liberacao, usuario, data)
VALUES (29301, 293051, 1, 'KALDO_DEMO', LOCALTIMESTAMP(0));
UPDATE kaldo_ven.item_pedido SET quantidade_original = 170, quantidade_corte = 20 WHERE sequencial_item_pedido = 293051;

-- Order printing: company 2 prints its orders in model "B"; order 29399 is a
-- copy of 29301 in company 2 (the region branch) with its items.
UPDATE kaldo_ven.parametros SET modelo_impressao_pedido = 'B' WHERE codigo_empresa = 2;
SELECT pg_temp.ped29l(29399, 'E', 1, NULL, 29501, 120, 18.90, 0);
UPDATE kaldo_ven.pedido SET codigo_empresa = 2, observacao_pedido = 'Entregar pela manhã' WHERE sequencial_pedido = 29399;
