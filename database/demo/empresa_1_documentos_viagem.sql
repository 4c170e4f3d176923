-- Demo of the trip documents of the document centre (keys 64500-64599), on the
-- rows of the CT-e demo (load list 37701, its notes and orders): trip 64501,
-- subcontracted to Transportes Terceiro Demo with CIOT, carries the authorised
-- CT-e 64501 with freight letter 64501 and two fuel orders; trip 64502,
-- subcontracted without CIOT, the authorised CT-e 64502 with letter 64502.
-- The notes 37701 and 37702 get items for the delivery receipt (20 on the
-- first, two pages). Opening "&eDoc" on load list 37701 shows both trips on
-- the Viagem tab: "Documentos" opens the CT-e documents dialog (letters and
-- fuel orders), the print panel's receipt button the receipt dialog.
INSERT INTO kaldo_ven.entidade (id_entidade, razao_social, fantasia, cpf_cnpj, cidade, uf, tipo_pessoa)
VALUES (64501, 'Transportes Terceiro Demo Ltda', 'Terceiro Demo', '55.444.333/0001-22', 'Campinas', 'SP', 'J'),
       (64502, 'José Motorista da Silva', NULL, '12345678909', 'Uberaba', 'MG', 'F'),
       (64503, 'Márcio Gerente de Frota', NULL, '98765432100', 'São Paulo', 'SP', 'F'),
       (64504, 'Emitente Frota Demonstração Ltda', 'Frota Demo', '11.222.333/0001-81', 'São Paulo', 'SP', 'J');
UPDATE kaldo_ven.entidade SET endereco = 'Rua A', numero = '5', bairro = 'Centro', cidade = 'Campinas', uf = 'SP'
 WHERE id_entidade = 64504;
INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, nome, cpf, id_entidade, cnh)
VALUES ('MOTORISTA_VIAGEM_DEMO', 64501, 'José Motorista da Silva', '123.456.789-09', 64502, '01234567890');
INSERT INTO kaldo_fis.marca_bem (id_marca_bem, descricao) VALUES (64501, 'Scania');
INSERT INTO kaldo_fis.bem (id_bem, descricao, id_marca_bem) VALUES (64501, 'Cavalo mecânico R 450', 64501);
INSERT INTO kaldo_mat.material (codigo_material, tipo_material, nome) VALUES (64501, 'C', 'ÓLEO DIESEL S10');
INSERT INTO kaldo_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, cidade_placa, id_bem,
                                   codigo_material)
VALUES (64501, 'Cavalo mecânico', 'DEM6A45', 'SP', 'Campinas', 64501, 64501),
       (64502, 'Carreta frigorífica de três eixos', 'DEM6B45', 'SP', 'Campinas', NULL, NULL);
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, razao_social, cidade, uf)
VALUES (64501, 'Posto Estrada Demonstração', 'Limeira', 'SP');
INSERT INTO kaldo_fis.cte (id_cte, codigo_empresa, id_categoria_cte, especie, serie, numero_documento, situacao,
                           forma_emissao, tipo_cte, tomador_papel, tomador_id_entidade, remetente_id_entidade,
                           destinatario_id_entidade, data_emissao, data_autorizacao, valor_prestacao_servico_total,
                           valor_total_carga, produto_predominante, fechado)
VALUES (64501, 1, 37701, 'CTe', '1', 64501, 'A', 1, 0, 3, 37701, 37701, 37701,
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '-3 days 08 hours 00 minutes',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '-3 days 08 hours 05 minutes', 1834.56, 48500.50, 'CARNE BOVINA RESFRIADA', 1),
       (64502, 1, 37701, 'CTe', '1', 64502, 'A', 1, 0, 3, 37701, 37701, 37701,
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '-3 days 09 hours 00 minutes',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '-3 days 09 hours 05 minutes', 1234.56, 22100.75, 'CARNE SUÍNA CONGELADA', 1);
INSERT INTO kaldo_fis.cte_carga (id_cte_carga, id_cte, unidade, quantidade)
VALUES (64501, 64501, 'KG', 18250), (64502, 64502, 'KG', 9120);
INSERT INTO kaldo_fis.cte_documento (id_cte_documento, id_cte, modelo, chave_acesso)
SELECT 64500 + n, 64500 + n, '55', nf.chave_acesso FROM generate_series(1, 2) n
  JOIN kaldo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = 37700 + n;
INSERT INTO kaldo_fis.cte_viagem (id_cte_viagem, codigo_empresa, data_viagem, subcontratacao, subcontratado_id_entidade,
                                  registro_ciot, id_emitente, codigo_veiculo, codigo_veiculo2)
VALUES (64501, 1, date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 1, 64501, '123456789012', 64504, 64501, 64502),
       (64502, 1, date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 1, 64501, NULL, 64504, 64501, NULL);
INSERT INTO kaldo_fis.cte_viagem_motorista (id_cte_viagem_motorista, id_cte_viagem, codigo_funcionario)
VALUES (64501, 64501, 64501), (64502, 64502, 64501);
-- The trips' orders are the load list's, so the Viagem tab finds them through its notes.
INSERT INTO kaldo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, id_cte, id_categoria_cte,
                                         total_subcontratacao, valor_inss, valor_sistsenat, valor_irrf, valor_pedagio,
                                         valor_seguro)
VALUES (64501, 64501, 37701, 64501, 37701, 1500.00, 16.50, 4.12, 2.25, 87.30, 7.50),
       (64502, 64502, 37702, 64502, 37701, 1000.00, 11.00, 2.75, 1.50, 0, 5.00);
INSERT INTO kaldo_fis.cte_carta_frete (sequencial_carta_frete, id_cte, serie, numero_carta_frete, data_emissao,
                                       valor_combinado, valor_adiantamento, quantidade_entregue, percentual_tolerancia,
                                       tipo_tolerancia)
VALUES (64501, 64501, '1', 64501, date_trunc('day', LOCALTIMESTAMP(0)) + interval '-3 days 08 hours 10 minutes', 1500.00, 500.00, 18250, 0.5, 'PERCENTUAL'),
       (64502, 64502, '1', 64502, date_trunc('day', LOCALTIMESTAMP(0)) + interval '-3 days 09 hours 10 minutes', 1000.00, 250.00, 9120, 0.5, 'PERCENTUAL');
INSERT INTO kaldo_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, codigo_ordem_abastecimento,
                                                completar_tanque, quantidade, codigo_fornecedor, id_entidade_gerente)
VALUES (64501, 64501, 64501, 1, NULL, 64501, 64503), (64502, 64501, 64502, 0, 350, 64501, 64503);
-- The receipt's items: 20 on note 37701 (two pages), 3 on note 37702.
INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, unidade_medida,
                                 quantidade, peso_liquido, volumes, valor_unitario, valor_st)
SELECT 64500 + g, 37701, g, 'CB' || lpad(g::text, 3, '0'), 'Corte bovino resfriado nº ' || g, 'KG', 12.5, 12.5, 1,
       24.9, 1.25
  FROM generate_series(1, 20) g
UNION ALL
SELECT 64520 + g, 37702, g, 'SU' || lpad(g::text, 3, '0'), 'Pernil suíno congelado ' || g, 'KG', 1234.5, 1234.5, 40,
       18.75, 0
  FROM generate_series(1, 3) g;
