-- Demo data of the reclassification webhook, company 24: load list 49001,
-- weighed inside the band, whose two orders (issued on two dates) carry
-- batch rows of another product than the one their item entered as, an
-- EFD-typed material: "&Faturar" on it posts the load list's reclassification
-- to the webhooks API ("VerantisWebhooks", resource "Reclassificacao") and
-- logs the call. The API has no address here: tools/run points it at
-- kaldo-servicos-fake with that run's credentials. Keys 49000-49999 (materials,
-- products, API 49001). The file can be run again: it first removes its rows.

DELETE FROM kaldo_mat.integracao_log WHERE id_integracao_recurso IN
  (SELECT id_integracao_recurso FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 49001);
DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 49001;
DELETE FROM kaldo_mat.integracao_api WHERE id_integracao_api = 49001;
DELETE FROM kaldo_ven.item_pedido_lote WHERE sequencial_item_pedido BETWEEN 49000 AND 49999;
DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 49000 AND 49999;
DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 49000 AND 49999;
DELETE FROM kaldo_ven.conta_corrente_produto WHERE sequencial_conta_corrente BETWEEN 49000 AND 49999;
DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio BETWEEN 49000 AND 49999;
DELETE FROM kaldo_pec.pesagem WHERE id_pesagem BETWEEN 49000 AND 49999;
DELETE FROM kaldo_ven.produto WHERE sequencial_produto BETWEEN 49000 AND 49999;
DELETE FROM kaldo_mat.material WHERE codigo_material BETWEEN 49000 AND 49999;
DELETE FROM kaldo_fis.tipo_item_efd WHERE id_tipo_item_efd = 49001;

INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url) VALUES (49001, 'VerantisWebhooks', NULL);
INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure)
VALUES (49001, 'Reclassificacao', 'webhooks/reclassificacao');

INSERT INTO kaldo_fis.tipo_item_efd (id_tipo_item_efd) VALUES (49001);
INSERT INTO kaldo_mat.material (codigo_material, id_tipo_item_efd) VALUES (49001, 49001), (49002, NULL);
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, codigo_produto, descricao, unidade)
VALUES (49001, 49001, '49001', 'Carcaça bovina casada', 'KG'),
       (49002, 49002, '49002', 'Traseiro especial', 'KG');
-- The item's entry stock movement: the carcass that was received.
INSERT INTO kaldo_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto)
VALUES (49101, 49001), (49102, 49001);

INSERT INTO kaldo_pec.pesagem (id_pesagem, codigo_empresa, placa, tara, peso_bruto, peso_bruto_parcial,
            pesagem_local_embarque, data_criacao, data_tara)
VALUES (49001, 24, 'SNP4W01', 10000, 30030, NULL, 0, date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '6 hours');
INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, transbordo_carga,
            placa_veiculo, uf_placa, numero_lacre, codigo_modalidade_frete, sequencial_transportadora,
            codigo_veiculo, codigo_motorista, sequencial_romaneio_mestre, valor_frete, expedido, frete, id_pesagem,
            quantidade_gancho, quantidade_pallet, horario_saida)
VALUES (49001, 24, date_trunc('day', LOCALTIMESTAMP(0)) + interval '8 hours',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '10 hours', 'A', 0, 'SNP4W01', 'MT', 'L49001', 0,
        24001, 24002, 10, NULL, 2.5, 1, 'C', 49001, 0, 0, '10:00');
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
            situacao, tipo_cobranca, reentrega, sequencial_categoria_pedido, codigo_representante, despesa_adicional,
            sequencial_tabela_preco, ordem_carregamento, id_especie_cobranca, data_emissao)
VALUES (49101, 79101, 49001, 24, 24001, 'A', 'CO', 0, 1, 2, 0, 1, 1, 24001,
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days'),
       (49102, 79102, 49001, 24, 24002, 'A', 'CO', 0, 1, 2, 0, 1, 2, 24001,
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day');
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade_faturar,
            quantidade, quantidade_peso, quantidade_expedido, peso_bruto, valor_unitario, modo_embarque, expedido,
            seq_conta_corrente_entrada)
VALUES (49101, 49101, 24001, 11800, 11800, 11800, 0, 12000, 21.9, 'B', 1, 49101),
       (49102, 49102, 24001, 7900, 7900, 7900, 0, 8000, 21.9, 'B', 1, 49102);
-- The batches shipped: quarters of the special hindquarter.
INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, lote,
            peso, codigo_almoxarifado)
VALUES (49101, 49101, 49002, 'L49-1', 5900, 1), (49102, 49101, 49002, 'L49-2', 5900, 1),
       (49103, 49102, 49002, 'L49-3', 7900, 1);
