-- Demo data of the Halvestrominades and Vaskomerlin invoice forms.
-- Company 699 ("FRIG", sequence at 9900, sales parameters with a 20 % base and
-- the freight printed): load list 69901 holds notes of 9, 10, 12 and 14 items,
-- the 12-item one with a 130-character body remark and the 14-item one with a
-- freight of 500,00 at 12 %.
-- Company 6990 ("OUTR", sequence at 999999): load list 69902 holds two notes
-- delivered through the load list's items, one to a rural property, with lot
-- current accounts, titles in a dollar index (5,10 on the issue day), a
-- product remark of 70 characters and the remarks the form reads.
-- Keys 69901-69999 (items, titles and lots 699001-699999); dates lie before
-- the invoicing screen's searches.

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais, cgc, sif, uf, cidade)
VALUES (699, 'Frigorífico Demonstração Filial Halvestrominades', 'FRIG', 55, '11.222.333/0699-20', '6999', 'MT', 'Cáceres'),
       (6990, 'Agropecuária Vaskomerlin Ltda', 'OUTR', 55, '11.222.333/6990-11', NULL, 'MT', 'Tangará da Serra');
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor,
                                  utiliza_selo_fiscal, travar_fat_valor_divergente, serie, percentual_base,
                                  imprime_frete_nota)
VALUES (699, 0, 2, 2, 0, 0, '1', 20, 1), (6990, 0, 2, 2, 0, 0, '1', 0, 0) ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (699, 9900), (6990, 999999)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 699), ('KALDO_DEMO', 6990)
ON CONFLICT DO NOTHING;

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, ativa, descricao, operacao, serie, especie)
VALUES (69901, 1, 'Venda de produção', 'V', '1', 'NF');
INSERT INTO kaldo_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo) VALUES (69901, 'G699');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, tipo_frete,
                               sequencial_grupo_icms, codigo_unidade_medida, observacao)
VALUES (69901, '9901', 'Dianteiro bovino resfriado', 'C', 69901, 'KG', NULL),
       (69902, '9902', 'Traseiro bovino resfriado', 'C', 69901, 'KG', NULL),
       (69903, '9903', 'Adubo orgânico granulado', 'C', 69901, 'SC',
        'Produto de uso agrícola: manter em local seco, longe de alimentos e animais');

INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade, cpf_cnpj)
VALUES (69901, 1, 'Casa de Carnes Pantanal', 'C', NULL), (69902, 1, 'Sítio Boa Esperança', 'C', NULL),
       (69903, 1, 'Transportadora Serra Azul', 'J', '69.903.000/0001-03');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, nome_cliente, endereco, numero,
                               bairro, cep, fone, inscricao_estadual, tipo_pessoa, cgc, uf, cidade)
VALUES (69901, 69901, 'Casa de Carnes Pantanal Ltda', 'Carnes Pantanal', 'Carnes Pantanal', 'Rua Padre Cassemiro',
        '700', 'Centro', '78200-000', '(65) 3223-6990', '13.699.010-1', 'J', '69901000000110', 'MT', 'Cáceres'),
       (69902, 69902, 'João Batista de Souza', 'Sítio Boa Esperança', 'João Batista', 'Rua das Acácias', '12',
        'Jardim Europa', '78300-000', '(65) 3326-6990', 'ISENTO', 'F', '69902000002', 'MT', 'Tangará da Serra');
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, endereco, numero, cidade, uf, cgc,
                                      inscricao_estadual, id_entidade)
VALUES (69901, 'Transportadora Serra Azul Ltda', 'Rodovia MT-358', 'km 3', 'Tangará da Serra', 'MT', NULL,
        '13.699.030-3', 69903);
INSERT INTO kaldo_agr.propriedade_rural (id_propriedade_rural, id_entidade, nome, inscricao_estadual, endereco, cidade,
                                         uf, cep, fone)
VALUES (69901, 69902, 'Sítio Boa Esperança', 'PR-13.699.901', 'Estrada Vicinal 12, km 8', 'Tangará da Serra', 'MT',
        '78309-000', '(65) 99999-6990');
INSERT INTO kaldo_fin.indice (codigo_indice, descricao) VALUES (69901, 'DOLAR');
INSERT INTO kaldo_fin.indice_valor (codigo_indice, data, valor) VALUES (69901, timestamp '2025-01-01', 5.1);

INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, distribuir,
                                nome_motorista, placa_veiculo)
VALUES (69901, 699, timestamp '2025-01-14', timestamp '2025-01-14', 'F', 'N', NULL, 'QBH6A99'),
       (69902, 6990, timestamp '2025-01-14', timestamp '2025-01-14', 'F', 'N', 'Valdir Rocha', 'QBH6B99');
-- Notes k of load list r to customer c: n items of product p, a body remark, a freight.
CREATE TEMPORARY TABLE demo_halvestrominades (k, r, e, c, n, p, corpo, frete, propriedade) AS
VALUES (1, 69901, 699, 69901, 9, 69901, NULL, 0, NULL), (2, 69901, 699, 69901, 10, 69902, NULL, 0, NULL),
       (3, 69901, 699, 69901, 12, 69901,
        'Mercadoria conferida na expedição pelo fiscal do serviço de inspeção federal no dia da emissão, lacre número 4471 da carreta',
        0, NULL),
       (4, 69901, 699, 69901, 14, 69902, NULL, 500, NULL),
       (11, 69902, 6990, 69901, 3, 69903, NULL, 0, NULL), (12, 69902, 6990, 69902, 2, 69903, NULL, 0, 69901);
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
                              codigo_representante, id_especie_cobranca, sequencial_categoria_pedido, situacao,
                              data_pedido, observacao_nota)
SELECT 69900 + k, 69900 + k, r, e, c, 32501, 32501, 69901, 'F', timestamp '2025-01-13',
       CASE WHEN e = 6990 THEN 'Entregar pela manhã' END
  FROM demo_halvestrominades;
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, sequencial_romaneio,
                                  codigo_empresa, codigo_cliente, sequencial_categoria_pedido, origem, situacao,
                                  valor_total, total_produtos, serie, especie, data_emissao, data_saida, tipo_frete,
                                  quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, frete, aliquota_frete,
                                  base_icms, imposto_icms, observacoes, observacoes_corpo, sequencial_transportadora,
                                  id_propriedade_rural)
SELECT 69900 + k, 0, 69900 + k, r, e, c, 69901, 'R', 'G', n * 50.0 + frete, n * 50.0, '1', 'NF',
       timestamp '2025-01-14', timestamp '2025-01-14', CASE WHEN frete > 0 THEN 'F' ELSE 'C' END, n, 'CAIXAS',
       n * 5.5, n * 5.0, frete, CASE WHEN frete > 0 THEN 12 END, n * 50.0, n * 6.0,
       CASE WHEN e = 6990 THEN 'Pedido do cliente 6990/25' END, corpo,
       CASE WHEN e = 6990 THEN 69901 END, propriedade
  FROM demo_halvestrominades;
INSERT INTO kaldo_ven.item_romaneio (sequencial_romaneio, sequencial_nota_saida, sequencial_pedido, tipo_item)
SELECT r, 69900 + k, 69900 + k, 'GE' FROM demo_halvestrominades;
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, peso)
SELECT 699000 + k * 20 + g, 69900 + k, p, 1, 10.00, 5.0 FROM demo_halvestrominades, generate_series(1, n) g;
INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)
SELECT 69900 + k, 69900 + k, 1, 1, 5101, n * 50.0, 12, n * 6.0, 'Base reduzida' FROM demo_halvestrominades;
-- Titles: the number is given to them when the note is numbered; company 6990's in dollars.
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, id_especie_cobranca,
                                      data_vencimento, data_vencimento_original, codigo_indice)
SELECT 699000 + k * 10 + t, concat('0-', t), round(n * 50.0 / 2, 2), 32501,
       timestamp '2025-02-14' + (t - 1) * interval '14 days', timestamp '2025-02-14' + (t - 1) * interval '14 days',
       CASE WHEN e = 6990 THEN 69901 END
  FROM demo_halvestrominades, generate_series(1, 2) t;
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
                                                     sequencial_pedido, titulo_adiantamento)
SELECT 699000 + k * 10 + t, 69900 + k, 69900 + k, 0 FROM demo_halvestrominades, generate_series(1, 2) t;
-- Lot current accounts of company 6990's orders: they take the note's number when it prints.
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido)
SELECT 699000 + k, 69900 + k FROM demo_halvestrominades WHERE e = 6990;
INSERT INTO kaldo_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto, documento, operacao, quantidade)
SELECT 699000 + k * 2 + j, 69903, 0, 'S', 1 FROM demo_halvestrominades, generate_series(0, 1) j WHERE e = 6990;
INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_conta_corrente)
SELECT 699000 + k * 2 + j, 699000 + k, 699000 + k * 2 + j
  FROM demo_halvestrominades, generate_series(0, 1) j WHERE e = 6990;

DROP TABLE demo_halvestrominades;
