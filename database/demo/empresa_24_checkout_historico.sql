-- Demo data of the card checkout's history, company 24: order 49301 paid
-- through a payment link, with a history row of each operation ("A", "P",
-- "F", "V", "C") and of each status (1 to 8), and the meaning of the
-- service's reason codes the dialog shows. Keys 49300-49399. The file can be
-- run again: it first removes its rows.

DELETE FROM kaldo_ven.historico_transacao_cartao WHERE sequencial_pedido BETWEEN 49300 AND 49399;
DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 49300 AND 49399;
DELETE FROM kaldo_ven.motivo_autorizacao_pagamento WHERE codigo_resposta IN ('00', '05', '57', '78');

INSERT INTO kaldo_ven.motivo_autorizacao_pagamento (codigo_resposta, significado)
VALUES ('00', 'Transação autorizada com sucesso.'),
       ('05', 'Não autorizada. Entre em contato com o banco emissor do cartão.'),
       ('57', 'Transação não permitida para o cartão.'),
       ('78', 'Cartão bloqueado. Desbloqueie o cartão junto ao banco emissor.');

INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao,
            tipo_cobranca, sequencial_categoria_pedido, codigo_representante, id_especie_cobranca, data_emissao)
VALUES (49301, 79301, 24, 24001, 'E', 'CO', 1, 2, 24001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days');

INSERT INTO kaldo_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data,
            data_evento, vigencia_autorizacao, valor, status, bandeira, codigo_autorizacao, link_preautorizacao,
            motivo)
SELECT nextval('kaldo_ven.sq_historico_transacao_cartao'), 49301, h.operacao,
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days' + h.minutos * interval '1 minute',
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days' + (h.minutos + 1) * interval '1 minute',
       CASE WHEN h.operacao = 'A' THEN date_trunc('day', LOCALTIMESTAMP(0)) + interval '12 days' END,
       h.valor, h.status, h.bandeira, h.autorizacao,
       CASE WHEN h.operacao = 'A' THEN 'https://cielolink.example/demo49301' END, h.motivo
  FROM (VALUES ('A', 0, 1523.40, 1, NULL, NULL, NULL),
               ('P', 60, 1523.40, 6, NULL, NULL, NULL),
               ('P', 120, 1523.40, 3, 'Visa', NULL, '05'),
               ('P', 180, 1523.40, 7, 'Visa', '482910', '00'),
               ('F', 240, 1523.40, 2, 'Visa', '482910', '00'),
               ('V', 300, 1498.75, 2, NULL, NULL, NULL),
               ('F', 360, 1498.75, 8, 'Visa', '482910', '78'),
               ('C', 420, NULL, 5, NULL, NULL, '57'),
               ('P', 480, 0, 4, NULL, NULL, NULL))
       AS h(operacao, minutos, valor, status, bandeira, autorizacao, motivo);
