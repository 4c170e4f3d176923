-- Demo data of the Mirastelon return form (company 1, on the customers, ICMS
-- group and order category of the Nastrel returns): returns of 17 rows (one
-- form), 18 (two forms) and 34 (three forms: 17, 16 and 1), products by the
-- kilo and by the unit (one returned with quantity 0), a 500-character remark
-- on the return and five referenced notes, and carriers of entity kind J and
-- F, one with the document "." and one whose document holds no digit.
--   kaldo-host --imprime ex_impressao_nota_devolucao_mirastelon --notas 116901,116902,116903,116904

INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, codigo_unidade_medida,
                               classificacao_fiscal, sequencial_grupo_icms)
SELECT 116900 + g, (16900 + g)::text, CASE WHEN g = 2 THEN 'Bandeja de isopor nº ' ELSE 'Cupim bovino resfriado nº ' END || g,
       CASE WHEN g = 2 THEN 'UN' ELSE 'KG' END, '02013000', 111001
  FROM generate_series(1, 34) g;

-- The carriers: (key, kind, document).
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, codigo_entidade, nome, tipo_entidade, uf)
VALUES (116911, 1, 116911, 'Expresso Serra Azul Ltda', 'J', 'MT'),
       (116912, 1, 116912, 'Valdir Antônio Rezende', 'F', 'MT'),
       (116913, 1, 116913, 'Frete Fácil Cooperativa', 'J', 'MT'),
       (116914, 1, 116914, 'Geraldo Fonseca Transportes', 'F', 'MT');
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, endereco, numero, cidade,
                                      uf, cgc, inscricao_estadual, placa_veiculo)
VALUES (116901, 116911, 'Expresso Serra Azul Ltda', 'Avenida Fernando Corrêa', '2900', 'Cuiabá', 'MT',
        '11690100000155', '13.116.901-4', 'QBA1C69'),
       (116902, 116912, 'Valdir Antônio Rezende', 'Rua Barão de Melgaço', '77', 'Cáceres', 'MT', '11690200090',
        'ISENTO', 'NJX2H44'),
       (116903, 116913, 'Frete Fácil Cooperativa', 'Rodovia MT-251', 'km 8', 'Chapada dos Guimarães', 'MT', '.',
        '13.116.903-0', 'QCB7A10'),
       (116904, 116914, 'Geraldo Fonseca Transportes', 'Rua Treze de Junho', '510', 'Várzea Grande', 'MT', 'ISENTO',
        'ISENTO', 'OAZ5F32');

-- The returns: (id, customer, carrier, notes, rows).
CREATE TEMPORARY TABLE demo_devolucao_1169 (id int, cliente int, transportadora int, notas int, itens int);
INSERT INTO demo_devolucao_1169 VALUES (116901, 111001, 116901, 1, 17), (116902, 111002, 116902, 2, 18),
                                       (116903, 111001, 116903, 5, 34), (116904, 111002, 116904, 1, 3);

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                  sequencial_categoria_pedido, data_emissao)
SELECT d.id * 10 + k, 69000 + (d.id - 116900) * 10 + k, 1, d.cliente, 111001,
       timestamp '2026-02-20' + make_interval(days => k)
  FROM demo_devolucao_1169 d, generate_series(1, d.notas) k;
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, desconto)
SELECT d.id * 100 + g, d.id * 10 + 1, 116900 + g, g, 31.9, 0
  FROM demo_devolucao_1169 d, generate_series(1, d.itens) g;
-- A promotional discount on the 18-row return's note.
INSERT INTO kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
VALUES (1169021, 1169021, 'PR', 2, 45.6);

-- Rows: the kilo products weigh 4 × g; the unit product of 116902 comes back with quantity 0.
CREATE TEMPORARY TABLE demo_item_1169 AS
SELECT d.id, g, CASE WHEN g = 2 AND d.id = 116902 THEN 0 ELSE g END quantidade, 4 * g peso,
       CASE WHEN g = 2 THEN (CASE WHEN d.id = 116902 THEN 0 ELSE g END) ELSE 4 * g END * 31.9 total
  FROM demo_devolucao_1169 d, generate_series(1, d.itens) g;

INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, data_emissao,
                                    data_entrada, total_produtos, valor_total, descontos, frete, despesas_acessorias,
                                    tipo_frete, especie_volumes, peso_bruto, peso_liquido, sequencial_transportadora,
                                    situacao, especie, serie)
SELECT d.id, 4900 + (d.id - 116900), 1, d.cliente, timestamp '2026-03-23', timestamp '2026-03-24',
       s.total, s.total + 80, 0, 80, 0, CASE WHEN d.id = 116901 THEN 'C' ELSE 'F' END, 'CAIXAS', s.peso + 15, s.peso,
       d.transportadora, 'F', 'NF', '1'
  FROM demo_devolucao_1169 d
 CROSS JOIN LATERAL (SELECT sum(i.total) total, sum(i.peso) peso FROM demo_item_1169 i WHERE i.id = d.id) s;
INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                          codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado)
SELECT d.id * 10 + 1, d.id, 1, 1, 1202, n.total_produtos, 12, round(n.total_produtos * 0.12, 2)
  FROM demo_devolucao_1169 d
  JOIN kaldo_mat.nota_entrada n ON n.sequencial_nota_entrada = d.id;

INSERT INTO kaldo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao, observacao)
SELECT d.id, d.id, 'G',
       CASE WHEN d.id = 116903
            THEN rpad('Devolução integral da carga: caminhão recusado na portaria por temperatura acima do limite; ',
                      500, 'conferido. ') END
  FROM demo_devolucao_1169 d;
INSERT INTO kaldo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT d.id * 10 + k, d.id, d.id * 10 + k FROM demo_devolucao_1169 d, generate_series(1, d.notas) k;
INSERT INTO kaldo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
                                              quantidade, peso, valor_unitario)
SELECT i.id * 100 + i.g, i.id * 10 + 1, 116900 + i.g, i.quantidade, i.peso, 31.9
  FROM demo_item_1169 i;
DROP TABLE demo_item_1169;
DROP TABLE demo_devolucao_1169;
