-- Demo data of the Vaskomerlin firm's other forms. Stand-alone notes: 11303 of
-- company 1 to a rural property (its name and address in place of the
-- customer's), 11311 of company 3 (handed to the Vandrisk form) and 11312 of
-- company 7 with 20 items and a tax type 11 row (handed to the Pomeltar form:
-- two forms, the whole header again). Returns of company 1 on the Vaskomerlin
-- return form: 113101 with lots on its first item, a rural property on its
-- first note and the referenced notes 123 and 456; 113102 of type 'T' with 15
-- items (two forms with the carried total).
--   kaldo-host --imprime ex_impressao_nota_avulsa_vaskomerlin --notas 11303
--   kaldo-host --imprime ex_impressao_nota_avulsa_vaskomerlin --notas 11311     (the Vandrisk form)
--   kaldo-host --imprime ex_impressao_nota_avulsa_vaskomerlin --notas 11312     (the Pomeltar form)
--   kaldo-host --imprime ex_impressao_nota_devolucao_vaskomerlin --notas 113101,113102
-- Uses the customer 11301 and materials of the company-1 Vaskomerlin notes and the customer,
-- carrier, category and ICMS group of the Nastrel returns' demo. controla_formulario stays at 1:
-- returns print their entry numbers (and stamp them on the lots); Pomeltar numbers its notes anyway.

INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
VALUES (3, 0), (7, 0) ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kaldo_agr.propriedade_rural (id_propriedade_rural, nome, inscricao_estadual, endereco, cidade, uf, cep)
VALUES (11303, 'Fazenda Santa Luzia', '13.113.030-3', 'Rodovia MT-242, km 38', 'Sorriso', 'MT', '78890-000'),
       (113101, 'Fazenda Três Irmãos', '13.113.101-0', 'Estrada Vicinal 4, km 12', 'Lucas do Rio Verde', 'MT', '78455-000');

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem, situacao, codigo_cliente,
                                  sequencial_categoria_pedido, data_emissao, data_saida, total_produtos, valor_total,
                                  tipo_frete, frete, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido,
                                  observacoes_corpo, observacoes_adicionais, id_propriedade_rural)
SELECT n.seq, n.numero, n.empresa, 'M', 'G', 11301, 11301, timestamp '2026-06-17', timestamp '2026-06-18',
       45.00 * n.itens * (n.itens + 1) / 2, 45.00 * n.itens * (n.itens + 1) / 2, 'C', 0, n.itens, 'GALOES',
       21.0 * n.itens, 20.0 * n.itens, 'Aplicação conforme receituário agronômico', n.adicionais, n.propriedade
  FROM (VALUES (11303, 38203, 1, 3, 'Entregar na sede da fazenda', 11303),
               (11311, 0, 3, 4, 'Retirada pelo cliente', NULL),
               (11312, 0, 7, 20, 'Pedido 7712, conferido na expedição', NULL))
       n(seq, numero, empresa, itens, adicionais, propriedade);

INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,
                                         valor_total, icms, ipi, codigo_situacao_tributaria)
SELECT n.seq * 100 + g, n.seq, 'P', '11302', concat('Adubo foliar ', g), 'UN', g, 20 * g, 45.00, 45.00 * g, 12, 0, '000'
  FROM (VALUES (11303, 3), (11311, 4), (11312, 20)) n(seq, itens), generate_series(1, n.itens) g;

INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, base_calculo, imposto_debitado)
VALUES (1131201, 11312, 11, 1, 9450.00, 472.50);

-- The returns' products: a material of the meat family and group, its base
-- product (its own unit, a box of one) taking the ICMS group of the Nastrel
-- returns' demo, and the returned cuts of its line.
INSERT INTO kaldo_mat.familia (codigo_familia, descricao) VALUES (1131, 'Carnes');
INSERT INTO kaldo_mat.grupo (codigo_familia, codigo_grupo, descricao) VALUES (1131, 1, 'Bovinos resfriados');
INSERT INTO kaldo_ven.linha (sequencial_linha, descricao) VALUES (1131, 'Linha Nobre Vaskomerlin');
INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo,
                                utiliza_lote_validade)
VALUES (11310, 'Carne bovina resfriada', 'KG', 1131, 1, 'S');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, codigo_material,
                               codigo_unidade_medida, quantidade_caixa, sequencial_grupo_icms, sequencial_linha, observacao)
SELECT 113100 + g, (13100 + g)::text, concat('Corte bovino resfriado ', g), 11310, 'KG',
       CASE WHEN g = 0 THEN 1 ELSE 20 END, 111001, 1131,
       CASE WHEN g = 1 THEN 'Manter entre 0 e 4 °C' END
  FROM generate_series(0, 15) g;

CREATE TEMPORARY TABLE demo_devolucao_1131 (id int, tipo text, itens int, notas int[], observacao text);
INSERT INTO demo_devolucao_1131 VALUES
  (113101, 'N', 3, ARRAY[123, 456], 'Devolução por temperatura acima do limite na descarga; lacre 8812 conferido.'),
  (113102, 'T', 15, ARRAY[789], NULL);

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                  sequencial_categoria_pedido, data_emissao, quantidade_volumes, id_propriedade_rural)
SELECT d.id * 10 + k, d.notas[k], 1, 111001, 111001, timestamp '2026-06-01', 4 * k,
       CASE WHEN d.id = 113101 AND k = 1 THEN 113101 END
  FROM demo_devolucao_1131 d, generate_subscripts(d.notas, 1) k;
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, desconto)
SELECT d.id * 100 + g, d.id * 10 + 1, 113100 + g, g, 31.9, 0
  FROM demo_devolucao_1131 d, generate_series(1, d.itens) g;
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, data_emissao,
                                    data_entrada, total_produtos, valor_total, descontos, frete, despesas_acessorias,
                                    tipo_frete, especie_volumes, peso_bruto, peso_liquido, sequencial_transportadora,
                                    situacao, especie, serie)
SELECT d.id, 3100 + (d.id - 113100), 1, 111001, timestamp '2026-06-08', timestamp '2026-06-09',
       s.total, s.total + 60, 0, 60, 0, 'F', 'CAIXAS', s.peso + 8.5, s.peso, 111001, 'F', 'NF', '1'
  FROM demo_devolucao_1131 d
 CROSS JOIN LATERAL (SELECT sum(g * 31.9) total, sum(10 * g) peso FROM generate_series(1, d.itens) g) s;
INSERT INTO kaldo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao, tipo_nota, observacao)
SELECT d.id, d.id, 'G', d.tipo, d.observacao FROM demo_devolucao_1131 d;
INSERT INTO kaldo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT d.id * 10 + k, d.id, d.id * 10 + k FROM demo_devolucao_1131 d, generate_subscripts(d.notas, 1) k;
INSERT INTO kaldo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
                                              quantidade, peso, valor_unitario)
SELECT d.id * 100 + g, d.id * 10 + 1, 113100 + g, g, 10 * g, 31.9
  FROM demo_devolucao_1131 d, generate_series(1, d.itens) g;
DROP TABLE demo_devolucao_1131;

-- Two lots of the first return's first item, each with its stock movement.
INSERT INTO kaldo_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto, operacao, quantidade)
VALUES (11310101, 113101, 'E', 0.4), (11310102, 113101, 'E', 0.6);
INSERT INTO kaldo_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item_lote, id_devolucao_cliente_item, lote,
                                                   quantidade, sequencial_conta_corrente)
VALUES (11310101, 11310101, 'L2606-014', 0.4, 11310101), (11310102, 11310101, 'L2606-022', 0.6, 11310102);
