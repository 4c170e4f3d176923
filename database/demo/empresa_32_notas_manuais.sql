-- Demo data of the manual notes of the invoiced-notes screen (company 32,
-- "FRIG", load list 32501): manual invoicing on for the demo user, who has
-- the right to change notes; note 4104 with two weighed items, two discounts
-- and two titles; customer 32503 blocked by its latest history row.

UPDATE kaldo.config_kaldo SET faturamento_manual = 1, calculo_faturamento = COALESCE(calculo_faturamento, 'N');
UPDATE kaldo_rh.funcionario SET alterar_nota_saida = 1 WHERE username = 'KALDO_DEMO';

INSERT INTO kaldo_mat.estado (uf, codigo_regiao_uf, nome) VALUES ('MT', 5, 'Mato Grosso') ON CONFLICT (uf) DO NOTHING;
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
                               sequencial_grupo_icms, peso_bruto)
VALUES (32601, '32601', 'Traseiro bovino resfriado', 'KG', 32601, 1),
       (32602, '32602', 'Dianteiro bovino resfriado', 'KG', 32601, 1);
INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido,
                                       destino, codigo_natureza_operacao, aliquota, reducao)
VALUES (32601, 32601, 32501, 5, 5101, 12, 0);

INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,
                                          sequencial_produto, quantidade, peso, valor_unitario, desconto,
                                          tipo_unidade_medida, codigo_natureza_operacao, aliquota_icms, aliquota_reducao)
VALUES (32601, 32504, 32601, 3, 310.5, 21.90, 0, 'P', 5101, 12, 0),
       (32602, 32504, 32602, 2, 198.0, 17.40, 0, 'P', 5101, 12, 0);
INSERT INTO kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, id_lote, peso)
VALUES (32601, 32601, 9001, 104.250), (32602, 32601, 9002, 101.750), (32603, 32601, 9003, 104.500),
       (32604, 32602, 9004, 99.000), (32605, 32602, 9005, 99.000);

INSERT INTO kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor)
VALUES (32601, 32504, 'PR', 50.00), (32602, 32504, 'ES', 20.00);

INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, id_especie_cobranca,
                                      codigo_cliente, codigo_empresa, codigo_representante, data_emissao,
                                      data_vencimento, parcela, origem)
VALUES (32601, '4104-1', 6490.37, 32501, 32502, 32, NULL, timestamp '2025-01-10', timestamp '2025-02-07', 1, 'F'),
       (32602, '4104-2', 6490.38, 32501, 32502, 32, NULL, timestamp '2025-01-10', timestamp '2025-03-07', 2, 'F');
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
VALUES (32601, 32504, 32504), (32602, 32504, 32504);

INSERT INTO kaldo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, motivo, tipo, usuario)
VALUES (32601, 32503, timestamp '2025-01-02', 'Liberado após acordo', 'D', 'KALDO_DEMO'),
       (32602, 32503, timestamp '2025-01-05', 'Títulos vencidos', 'B', 'KALDO_DEMO');
