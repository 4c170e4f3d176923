-- Demo data of the Ombrelix return form: company 1161's series-6 "NF"
-- invoices (outgoing 4801, and 4900 of series 1 and 4950 of species NFE,
-- which do not count; incoming 4790) and three returns on series-6 incoming
-- invoices: 116101 (14 rows: the carried-out line under the authorisation
-- text, invoice 4811) and 116102 (20 rows over two forms, a body remark and
-- a discount line, invoice 4812), both not printed, and 116103, printed
-- before as 4795 (its invoice's number too). At the demo's
-- controla_formulario 1 the invoices' numbers print; with 0 the run numbers
-- 116101 and 116102 4813 and 4814 (one above the highest of them all) and
-- reprints 116103 as 4795.
--   kaldo-host --imprime ex_impressao_nota_devolucao_ombrelix --notas 116101,116102,116103
-- Uses the customers, carrier, category and ICMS group of the Nastrel
-- returns' demo and the products of the Kelvor returns' demo.

INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1161, 4700)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                  sequencial_categoria_pedido, data_emissao, serie, especie)
VALUES (1161091, 4801, 1161, 111001, 111001, timestamp '2026-02-20', '6', 'NF'),
       (1161092, 4900, 1161, 111001, 111001, timestamp '2026-02-21', '1', 'NF'),
       (1161093, 4950, 1161, 111001, 111001, timestamp '2026-02-22', '6', 'NFE');
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, data_emissao,
                                    data_entrada, situacao, serie, especie)
VALUES (116109, 4790, 1161, 111001, timestamp '2026-02-18', timestamp '2026-02-18', 'F', '6', 'NF');

-- The returns: (id, customer, rows, situation, stored number).
CREATE TEMPORARY TABLE demo_devolucao_1161 (id int, cliente int, itens int, situacao text, numero int);
INSERT INTO demo_devolucao_1161 VALUES (116101, 111001, 14, 'G', NULL), (116102, 111002, 20, 'G', NULL),
                                       (116103, 111001, 3, 'I', 4795);
-- The incoming invoices' numbers.
CREATE TEMPORARY TABLE demo_nota_1161 (id int, nota int);
INSERT INTO demo_nota_1161 VALUES (116101, 4811), (116102, 4812), (116103, 4795);

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                  sequencial_categoria_pedido, data_emissao, observacoes_corpo)
SELECT d.id * 10 + 1, 63000 + (d.id - 116100), 1161, d.cliente, 111001, timestamp '2026-03-02',
       CASE WHEN d.id = 116102 THEN 'Devolução parcial: caixas avariadas no transporte.' END
  FROM demo_devolucao_1161 d;
INSERT INTO kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
VALUES (1161021, 1161021, 'PR', 2, 35.5);
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, desconto)
SELECT d.id * 100 + g, d.id * 10 + 1, 116000 + g, g, 31.2, 0
  FROM demo_devolucao_1161 d, generate_series(1, d.itens) g;

INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, data_emissao,
                                    data_entrada, total_produtos, valor_total, descontos, frete, despesas_acessorias,
                                    tipo_frete, especie_volumes, peso_bruto, peso_liquido, sequencial_transportadora,
                                    situacao, especie, serie)
SELECT d.id, (SELECT n.nota FROM demo_nota_1161 n WHERE n.id = d.id), 1161, d.cliente, timestamp '2026-03-20', timestamp '2026-03-21',
       s.total, s.total + 80, 0, 80, 0, 'C', 'CAIXAS', s.peso + 10, s.peso, 111001, 'F', 'NF', '6'
  FROM demo_devolucao_1161 d
 CROSS JOIN LATERAL (SELECT sum(4 * g * 31.2) total, sum(4 * g) peso FROM generate_series(1, d.itens) g) s;
INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                          codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado)
SELECT d.id * 10 + 1, d.id, 1, 1, 1202, n.total_produtos, 12, round(n.total_produtos * 0.12, 2)
  FROM demo_devolucao_1161 d
  JOIN kaldo_mat.nota_entrada n ON n.sequencial_nota_entrada = d.id;

INSERT INTO kaldo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao, numero_nota_entrada)
SELECT d.id, d.id, d.situacao, d.numero FROM demo_devolucao_1161 d;
INSERT INTO kaldo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT d.id * 10 + 1, d.id, d.id * 10 + 1 FROM demo_devolucao_1161 d;
INSERT INTO kaldo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
                                              quantidade, peso, valor_unitario)
SELECT d.id * 100 + g, d.id * 10 + 1, 116000 + g, g, 4 * g, 31.2
  FROM demo_devolucao_1161 d, generate_series(1, d.itens) g;
DROP TABLE demo_devolucao_1161;
DROP TABLE demo_nota_1161;
