-- Demo data of the item reservations (tab "Critério Expedição" of the item
-- editor of order 81001): item 810012 (10 boxes of 81002 "Alcatra") holds
-- pallet 82401 (4 boxes). In stock for it: pallets 82402 (3 boxes, oldest)
-- and 82403 (5 boxes, one of them made an hour ago and still incubating) in
-- "Câmara 1"; pallet 82404 in "Câmara 2 - Bloqueio", not for sale.
-- Keys 82400-82499.

UPDATE kaldo_ven.produto SET principal = 1, tempo_incubacao = 12 WHERE sequencial_produto = 81002;
INSERT INTO kaldo_mat.camara (id_camara, codigo_almoxarifado, descricao, nao_disponivel_venda)
VALUES (82401, 81001, 'Câmara 1', 0), (82402, 81001, 'Câmara 2 - Bloqueio', 1);
INSERT INTO kaldo_mat.endereco_almoxarifado (id_endereco_almoxarifado, id_camara, descricao)
VALUES (82401, 82401, 'R1-A01'), (82402, 82401, 'R1-A02'), (82403, 82402, 'R2-B01');
INSERT INTO kaldo_pcp.pallet (id_pallet, id_endereco_almoxarifado, situacao)
VALUES (82401, 82401, 'C'), (82402, 82402, 'C'), (82403, 82401, 'C'), (82404, 82403, 'C');
-- Boxes: pallet 82401 four, 82402 three (four days old), 82403 five (two
-- days old, the last one an hour), 82404 two.
INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, codigo_almoxarifado, id_pallet,
            data_producao, data_validade, quantidade, expedido, cancelado)
SELECT 82400 + g, '82-' || g, 81002, 12 + (g % 3) * 0.2, 81001,
       CASE WHEN g <= 4 THEN 82401 WHEN g <= 7 THEN 82402 WHEN g <= 12 THEN 82403 ELSE 82404 END,
       CASE WHEN g <= 7 THEN date_trunc('day', LOCALTIMESTAMP(0)) - interval '4 day'
            WHEN g = 12 THEN LOCALTIMESTAMP(0) - interval '1 hour'
            ELSE date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 day' END,
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '60 day', 1, 0, 0
  FROM generate_series(1, 14) g;
INSERT INTO kaldo_ven.item_reserva_pallet (sequencial_item_pedido, id_pallet, data_reserva, usuario_reserva, quantidade_reservada)
VALUES (810012, 82401, LOCALTIMESTAMP(0), 'KALDO', 4);
