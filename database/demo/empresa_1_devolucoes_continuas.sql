-- Demo data of the Tonskelfarn, Desquallin and Siblo return forms and of the
-- Dorphane and Volmiter continuous return forms: returns of company 1 (so the
-- Dorphane and Volmiter forms print them themselves) with their incoming
-- invoices, referenced notes and items.
--   114001  11 products and two discounts (one of value 0): 13 counted lines
--   114002  12 products and 282 characters of body remarks: 14 counted lines
--   114003  20 products;  114004  19 products and one body-remark line;
--   114005  20 products and one body-remark line
--   114006  24 rows;  114007  25 rows, a remark row of three lines, 10 referenced notes;
--   114008  20 rows and 600 characters of body remarks
--   114009  26 rows and 14 referenced notes
--   kaldo-host --imprime ex_ImpressaoNotaDevolucaoTonskelfarn --notas 114001,114002
--   kaldo-host --imprime ex_impressao_nota_devolucao_desquallin --notas 114003,114004,114005
--   kaldo-host --imprime ex_ImpressaoNotaDevolucaoSiblo --notas 114003,114004,114005
--   kaldo-host --imprime ex_impressao_nota_devolucao_nastrel_dorphane --notas 114006,114007,114008
--   kaldo-host --imprime ex_impressao_nota_devolucao_nastrel_volmiter --notas 114009

INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 38100)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, ativa, descricao, operacao, serie, especie)
VALUES (114001, 1, 'Venda de atacado', 'V', '1', 'NF');
INSERT INTO kaldo_mat.estado (uf, codigo_regiao_uf) VALUES ('MT', 1) ON CONFLICT (uf) DO NOTHING;
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, descricao)
SELECT 1202, 'DEVOLUCAO DE VENDA', 'Devolução de venda de produção do estabelecimento'
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.natureza_operacao WHERE codigo_natureza_operacao = 1202);

-- 12 % for the products; a rule with a three-line remark for the remark row.
INSERT INTO kaldo_ven.grupo_icms (sequencial_grupo_icms) VALUES (114001), (114002);
INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido,
                                       destino, codigo_situacao_tributaria, aliquota, observacao)
SELECT 114000 + g.n, g.grupo, 114001, e.codigo_regiao_uf, g.cst, g.aliquota, g.obs
  FROM kaldo_mat.estado e
 CROSS JOIN (VALUES (1, 114001, '000', 12, NULL),
                    (2, 114002, '090', 0, 'Retorno conferido na doca 2' || chr(13) || chr(10) ||
                                          'Lacre 5120 intacto' || chr(13) || chr(10) ||
                                          'Temperatura de chegada: 3 °C')) g(n, grupo, cst, aliquota, obs)
 WHERE e.uf = 'MT';

INSERT INTO kaldo_ven.entidade (id_entidade, ativa, codigo_entidade, nome, tipo_entidade, uf)
VALUES (114001, 1, 114001, 'Frigorífico Serra Azul Ltda', 'J', 'MT'),
       (114002, 1, 114002, 'Sebastião Araújo Nogueira', 'F', 'MT');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco, numero, bairro, cep, cidade, uf,
                               cgc, inscricao_estadual, tipo_pessoa, fone)
VALUES (114001, 114001, 'Frigorífico Serra Azul Ltda', 'Rua Barão de Melgaço', '2140', 'Centro Sul', '78020-800',
        'Cuiabá', 'MT', '11400100000172', '13.114.001-2', 'J', '(65) 3321-1400'),
       (114002, 114002, 'Sebastião Araújo Nogueira', 'Avenida Fernando Corrêa', '880', 'Coxipó', '78060-900',
        'Cuiabá', 'MT', '11400200047', '', 'F', '(65) 99914-0002');
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, endereco, numero, cidade, uf, cgc,
                                      inscricao_estadual, placa_veiculo)
VALUES (114001, 'Expresso Cerrado Transportes', 'Rodovia BR-163', 'km 5', 'Várzea Grande', 'MT',
        '11400300000155', '13.114.003-1', 'RTK2C40');

INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, codigo_unidade_medida,
                               classificacao_fiscal, sequencial_grupo_icms)
SELECT 114000 + g, (1400 + g)::text,
       concat((ARRAY['ALCATRA', 'CONTRAFILE', 'PICANHA', 'FRALDINHA', 'COSTELA', 'CUPIM', 'MAMINHA', 'PATINHO',
                     'ACEM', 'MUSCULO'])[(g - 1) % 10 + 1], ' BOVINA RESFRIADA LOTE ', lpad(g::text, 2, '0')),
       CASE WHEN g % 7 = 0 THEN 'CX' ELSE 'KG' END, '02013000', 114001
  FROM generate_series(1, 26) g;
INSERT INTO kaldo_ven.produto (sequencial_produto, descricao_faturamento, codigo_unidade_medida, sequencial_grupo_icms)
VALUES (114099, 'OBSERVACAO DE RETORNO', 'UN', 114002);

-- The returns: (id, customer, carrier, notes, products, body remark).
CREATE TEMPORARY TABLE demo_devolucao_114 (id int, cliente int, transportadora int, notas int, itens int,
                                           observacoes text);
INSERT INTO demo_devolucao_114 VALUES
  (114001, 114001, 114001, 1, 11, NULL),
  (114002, 114002, NULL, 1, 12, rpad('Devolução por divergência entre o pedido e a carga entregue ', 282, '.')),
  (114003, 114001, 114001, 2, 20, NULL),
  (114004, 114002, 114001, 1, 19, 'Mercadoria recusada na portaria por falta de etiqueta de lote.'),
  (114005, 114001, NULL, 1, 20, 'Carga devolvida inteira: o cliente fechou a loja no dia da entrega.'),
  (114006, 114001, 114001, 1, 24, NULL),
  (114007, 114002, 114001, 10, 25, NULL),
  (114008, 114001, 114001, 3, 20,
   rpad('Devolução parcial: caixas com embalagem violada, separadas na conferência e reembaladas ', 600, '. ')),
  (114009, 114001, NULL, 14, 26, 'Retorno conferido pela unidade Volmiter.');

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                  sequencial_categoria_pedido, data_emissao)
SELECT d.id * 10 + k, 64000 + (d.id - 114000) * 20 + k, 1, d.cliente, 114001,
       timestamp '2026-02-02' + make_interval(days => k)
  FROM demo_devolucao_114 d, generate_series(1, d.notas) k;
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, desconto)
SELECT d.id * 100 + g, d.id * 10 + 1, 114000 + g, g, 28.4, 0
  FROM demo_devolucao_114 d, generate_series(1, d.itens) g;
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto)
VALUES (11400799, 1140071, 114099);
-- Two discounts on the first return's note, one of value 0; one on the Dorphane note of 25 rows.
INSERT INTO kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
VALUES (114001, 1140011, 'PR', 4, 21.3), (114002, 1140011, 'CO', 1, 0), (114003, 1140071, 'PR', 2.5, 0);

INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, data_emissao,
                                    data_entrada, total_produtos, valor_total, descontos, frete, despesas_acessorias,
                                    tipo_frete, especie_volumes, peso_bruto, peso_liquido, observacoes,
                                    sequencial_transportadora, situacao, especie, serie)
SELECT d.id, 4700 + (d.id - 114000), 1, d.cliente, timestamp '2026-03-16', timestamp '2026-03-17',
       s.total, s.total + 98.4, 0, 98.4, 0, CASE WHEN d.transportadora IS NULL THEN 'C' ELSE 'F' END, 'CAIXAS',
       s.peso + 22.5, s.peso, d.observacoes, d.transportadora, 'F', 'NF', '1'
  FROM demo_devolucao_114 d
 CROSS JOIN LATERAL (SELECT sum(12 * g * 28.4) total, sum(12 * g) peso FROM generate_series(1, d.itens) g) s;
INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                          codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado)
SELECT d.id * 10 + t.n, d.id, t.tipo, t.trib, 1202, n.total_produtos * t.fator, t.aliquota,
       round(n.total_produtos * t.fator * t.aliquota / 100, 2)
  FROM demo_devolucao_114 d
  JOIN kaldo_mat.nota_entrada n ON n.sequencial_nota_entrada = d.id
 CROSS JOIN (VALUES (1, 1, 1, 1.0, 12), (2, 1, 5, 0.3, 17), (3, 2, 1, 1.0, 5)) t(n, tipo, trib, fator, aliquota);

INSERT INTO kaldo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao)
SELECT d.id, d.id, 'G' FROM demo_devolucao_114 d;
INSERT INTO kaldo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT d.id * 10 + k, d.id, d.id * 10 + k FROM demo_devolucao_114 d, generate_series(1, d.notas) k;
INSERT INTO kaldo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
                                              quantidade, peso, valor_unitario)
SELECT d.id * 100 + g, d.id * 10 + 1, 114000 + g, g, 12 * g, 28.4
  FROM demo_devolucao_114 d, generate_series(1, d.itens) g;
INSERT INTO kaldo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
                                              quantidade, peso, valor_unitario)
VALUES (11400799, 1140071, 114099, 1, 0, 0);
DROP TABLE demo_devolucao_114;
