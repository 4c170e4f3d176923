-- Demo data of the Fendrowalkery return form: returns of company 1151 (a
-- sequence row) and 1152 (none), of 13 and 14 item rows, the return's own
-- remarks, an invoice with ICMS breakdown rows of tax type 1 and taxation 3
-- and one without. controla_formulario stays as the demo has it (1: the
-- invoice's number prints); with 0 the returns take the next note number.
--   kaldo-host --imprime ex_impressao_nota_devolucao_fendrowalkery --notas 115101,115102,115103
-- Uses the customer, carrier, category and ICMS group of the Nastrel returns' demo.

INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1151, 7300)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, codigo_unidade_medida,
                               classificacao_fiscal, sequencial_grupo_icms)
SELECT 115100 + g, (15100 + g)::text, 'Corte bovino resfriado Fendrowalkery nº ' || g, 'KG', '02013000', 111001
  FROM generate_series(1, 14) g;

-- The returns: (id, company, products, remark).
CREATE TEMPORARY TABLE demo_devolucao_1151 (id int, empresa int, itens int, observacao text);
INSERT INTO demo_devolucao_1151 VALUES
  (115101, 1151, 13, 'Devolução por temperatura acima do limite na descarga; lacre 8812 conferido.'),
  (115102, 1151, 14, rpad('Cliente recusou parte da carga por divergência de peso nas caixas da câmara 3 ', 200, '.')),
  (115103, 1152, 2, NULL);

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                  sequencial_categoria_pedido, data_emissao)
SELECT d.id * 10 + 1, 62000 + (d.id - 115100), d.empresa, 111001, 111001, timestamp '2026-04-01'
  FROM demo_devolucao_1151 d;
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, desconto)
SELECT d.id * 100 + g, d.id * 10 + 1, 115100 + g, g, 28.4, 0
  FROM demo_devolucao_1151 d, generate_series(1, d.itens) g;
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, data_emissao,
                                    data_entrada, total_produtos, valor_total, descontos, frete, despesas_acessorias,
                                    tipo_frete, especie_volumes, peso_bruto, peso_liquido, sequencial_transportadora,
                                    situacao, especie, serie)
SELECT d.id, 5100 + (d.id - 115100), d.empresa, 111001, timestamp '2026-04-08', timestamp '2026-04-09',
       s.total, s.total + 80, 0, 80, 0, 'F', 'CAIXAS', s.peso + 12.5, s.peso, 111001, 'F', 'NF', '1'
  FROM demo_devolucao_1151 d
 CROSS JOIN LATERAL (SELECT sum(10 * g * 28.4) total, sum(10 * g) peso FROM generate_series(1, d.itens) g) s;
-- The first invoice's breakdown: two rows of ICMS taxation 3 and one of another taxation (not printed).
INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                          codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                          imposto_creditado, observacoes)
VALUES (1151011, 115101, 1, 3, 1202, 2100, 12, 252, 'Redução de base de cálculo'),
       (1151012, 115101, 1, 3, 2202, 484.2, 7, 33.89, NULL),
       (1151013, 115101, 1, 1, 1202, 999, 17, 169.83, 'Tributação integral');

INSERT INTO kaldo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao, observacao)
SELECT d.id, d.id, 'G', d.observacao FROM demo_devolucao_1151 d;
INSERT INTO kaldo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT d.id * 10 + 1, d.id, d.id * 10 + 1 FROM demo_devolucao_1151 d;
INSERT INTO kaldo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
                                              quantidade, peso, valor_unitario)
SELECT d.id * 100 + g, d.id * 10 + 1, 115100 + g, g, 10 * g, 28.4
  FROM demo_devolucao_1151 d, generate_series(1, d.itens) g;
DROP TABLE demo_devolucao_1151;
