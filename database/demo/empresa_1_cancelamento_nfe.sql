-- Demo of the NF-e cancellation from the document centre (keys 37600-37699):
-- load list 37601 of company 1 with two authorised notes whose orders were
-- shipped through the box reader, a closed physical reception of the first,
-- an approved destination order of load list 37602 with no boxes yet, a
-- customer with two invoice ('FA') addresses for the e-mail re-send, and a
-- third authorised note whose order has a return occurrence (refused).
UPDATE kaldo_ven.parametros SET exige_recepcao_cancelamento = 1, realiza_recepcao_auto = 0 WHERE codigo_empresa = 1;
INSERT INTO kaldo_ven.entidade (id_entidade, razao_social, fantasia, cpf_cnpj, cidade, uf, tipo_pessoa)
VALUES (37601, 'Casa de Carnes Cancela Ltda', 'Casa Cancela', '44.555.666/0001-03', 'Campinas', 'SP', 'J')
ON CONFLICT (id_entidade) DO NOTHING;
-- The client of the orders, as the order list names it.
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cidade, uf)
VALUES (37601, 37601, 'Casa de Carnes Cancela Ltda', 'Campinas', 'SP')
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO kaldo_ven.entidade_email (id_entidade, email, tipo_mail, id_cliente_mail)
VALUES (37601, 'fiscal@casacancela.example', 'FA', 37601), (37601, 'compras@casacancela.example', 'FA', 37601);
INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, expedido)
VALUES (37601, 1, date_trunc('day', LOCALTIMESTAMP(0)), 'F', 1),
       (37602, 1, date_trunc('day', LOCALTIMESTAMP(0)), 'A', 0);
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
            situacao, data_emissao)
SELECT 37600 + n, 537600 + n, 37601, 1, 37601, 'F', date_trunc('day', LOCALTIMESTAMP(0)) FROM generate_series(1, 3) n;
-- The destination order: approved, on a load list, nothing shipped.
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
            situacao, data_emissao)
VALUES (37610, 537610, 37602, 1, 37601, 'A', date_trunc('day', LOCALTIMESTAMP(0)));
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade, modo_embarque)
SELECT 37600 + n, 37600 + n, 10, CASE WHEN n < 3 THEN 'L' ELSE 'B' END FROM generate_series(1, 3) n;
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, origem, sequencial_nota, especie, serie,
                                   numero_documento, situacao, forma_emissao, chave_acesso, id_entidade_dest,
                                   sequencial_romaneio, data_emissao, data_autorizacao, numero_protocolo, valor_total,
                                   usuario_criacao, data_criacao)
SELECT 37600 + n, 1, 1, 'F', 37600 + n, 'NFE', '1', 37600 + n, 'A', 1,
       '3526121122233300018155001' || lpad((37600 + n)::text, 9, '0') || '1' || lpad((37600 + n)::text, 8, '0') || n::text,
       37601, 37601, date_trunc('day', LOCALTIMESTAMP(0)) + interval '8 hours',
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '8 hours 5 minutes', '135260000037600', 300 * n, 'KALDO_DEMO',
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours'
  FROM generate_series(1, 3) n;
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, sequencial_pedido,
                                  codigo_empresa, numero_nota, data_saida, valor_total)
SELECT 37600 + n, 37600 + n, 37601, 37600 + n, 1, 37600 + n, date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours', 300 * n
  FROM generate_series(1, 3) n;
-- The goods of the first note came back: a closed reception with its items.
INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, sequencial_nota_saida,
                                        data_recepcao, data_encerramento)
VALUES (37601, 1, 'N', 37601, date_trunc('day', LOCALTIMESTAMP(0)) + interval '11 hours',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '12 hours');
INSERT INTO kaldo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, quantidade)
VALUES (37601, 37601, 10);
-- The third note's order has a return occurrence: its cancellation is refused.
INSERT INTO kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido) VALUES (37603, 37603);
INSERT INTO kaldo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev,
                                                   sequencial_pedido, quantidade)
VALUES (37603, 37603, 37603, 2);
