-- Demo data of the Kelvor return form (company 1, on the customers, carrier,
-- ICMS group and order category of the Nastrel returns): returns of 13 rows
-- (one form), 14 (the second form carries the closing blocks only) and 20
-- rows with five referenced notes, a 400-character body remark on one note
-- and a remark of three lines on another; and 116004 of company 6 (the
-- chemical company's form, with the IPI of its products).
--   kaldo-host --imprime ex_impressao_nota_devolucao_kelvor --notas 116001,116002,116003
--   kaldo-host --imprime ex_impressao_nota_devolucao_kelvor --notas 116004,116001

INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, codigo_unidade_medida,
                               classificacao_fiscal, sequencial_grupo_icms)
SELECT 116000 + g, (16000 + g)::text, 'Corte bovino resfriado nº ' || g, 'KG', '02013000', 111001
  FROM generate_series(1, 20) g;

-- The returns: (id, customer, notes, rows, company).
CREATE TEMPORARY TABLE demo_devolucao_116 (id int, cliente int, notas int, itens int, empresa int);
INSERT INTO demo_devolucao_116 VALUES (116001, 111001, 1, 13, 1), (116002, 111002, 1, 14, 1), (116003, 111001, 5, 20, 1),
                                      (116004, 111001, 1, 16, 6);
INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (6, 9100)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                  sequencial_categoria_pedido, data_emissao, observacoes_corpo)
SELECT d.id * 10 + k, 62000 + (d.id - 116000) * 10 + k, d.empresa, d.cliente, 111001,
       timestamp '2026-02-10' + make_interval(days => k),
       CASE WHEN d.id = 116003 AND k = 1
            THEN 'Retorno conferido na doca 2' || chr(13) || chr(10) || 'Lacre 5512 intacto' || chr(13) || chr(10) ||
                 'Temperatura de chegada: 6 °C'
            WHEN d.id = 116003 AND k = 2
            THEN rpad('Mercadoria devolvida por divergência entre o pedido e a carga entregue; ', 400, 'x') END
  FROM demo_devolucao_116 d, generate_series(1, d.notas) k;
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, desconto, valor_ipi)
SELECT d.id * 100 + g, d.id * 10 + 1, 116000 + g, g, 28.4, 0,
       CASE WHEN d.empresa = 6 AND g % 2 = 1 THEN round(5 * g * 28.4 * 0.05, 2) END
  FROM demo_devolucao_116 d, generate_series(1, d.itens) g;
-- The IPI rate of the odd products.
UPDATE kaldo_ven.produto SET aliquota_ipi = 5 WHERE sequencial_produto BETWEEN 116001 AND 116020 AND sequencial_produto % 2 = 1;

INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, data_emissao,
                                    data_entrada, total_produtos, valor_total, descontos, frete, despesas_acessorias,
                                    tipo_frete, especie_volumes, peso_bruto, peso_liquido, sequencial_transportadora,
                                    situacao, especie, serie)
SELECT d.id, 4500 + (d.id - 116000), d.empresa, d.cliente, timestamp '2026-03-16', timestamp '2026-03-17',
       s.total, s.total + 95, 0, 95, 0, 'F', 'CAIXAS', s.peso + 12, s.peso, 111001, 'F', 'NF', '1'
  FROM demo_devolucao_116 d
 CROSS JOIN LATERAL (SELECT sum(5 * g * 28.4) total, sum(5 * g) peso FROM generate_series(1, d.itens) g) s;
INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                          codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado)
SELECT d.id * 10 + 1, d.id, 1, 1, 1202, n.total_produtos, 12, round(n.total_produtos * 0.12, 2)
  FROM demo_devolucao_116 d
  JOIN kaldo_mat.nota_entrada n ON n.sequencial_nota_entrada = d.id;

INSERT INTO kaldo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao)
SELECT d.id, d.id, 'G' FROM demo_devolucao_116 d;
INSERT INTO kaldo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT d.id * 10 + k, d.id, d.id * 10 + k FROM demo_devolucao_116 d, generate_series(1, d.notas) k;
INSERT INTO kaldo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
                                              quantidade, peso, valor_unitario)
SELECT d.id * 100 + g, d.id * 10 + 1, 116000 + g, g, 5 * g, 28.4
  FROM demo_devolucao_116 d, generate_series(1, d.itens) g;
DROP TABLE demo_devolucao_116;
