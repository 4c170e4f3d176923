-- Demo data of the Nastrel firm's return forms: returns of company 1 (the
-- Nastrel form), 4 (Zaferu) and 5 (Quelmo) with their incoming invoices, the
-- outgoing notes they refer to (1 to 7), their items and the notes'
-- discounts (PR, CO, ES and one of value 0); customers J, F and EX, a carrier
-- and none, a remark row with CR LF, a 300-character body remark, a
-- cooperative property with a NULL district on the first return's invoice,
-- and a return already printed ('I') and one cancelled ('C').
--   kaldo-host --imprime ex_impressao_nota_devolucao_nastrel --notas 111001,111002,111003,111004,111005
-- (the return screen's current row is 111001, of company 1, so all five print on the Nastrel form).

INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 38100), (4, 15230), (5, 5800)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, ativa, descricao, operacao, serie, especie)
VALUES (111001, 1, 'Venda de balcão', 'V', '1', 'NF');
INSERT INTO kaldo_mat.estado (uf, codigo_regiao_uf) VALUES ('MT', 1), ('EX', 9) ON CONFLICT (uf) DO NOTHING;
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, descricao)
SELECT 1202, 'DEVOLUCAO DE VENDA', 'Devolução de venda de produção do estabelecimento'
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.natureza_operacao WHERE codigo_natureza_operacao = 1202);

-- One ICMS group: 12 % in every region the customers' states belong to; a
-- second one whose rule carries a two-line remark.
INSERT INTO kaldo_ven.grupo_icms (sequencial_grupo_icms) VALUES (111001), (111002);
INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido,
                                       destino, codigo_situacao_tributaria, aliquota, observacao)
SELECT 111000 + row_number() OVER (ORDER BY g.grupo, e.uf), g.grupo, 111001, e.codigo_regiao_uf, g.cst, g.aliquota, g.obs
  FROM kaldo_mat.estado e
 CROSS JOIN (VALUES (111001, '000', 12, NULL),
                    (111002, '090', 0, 'Mercadoria em retorno para conferência' || chr(13) || chr(10) ||
                                       'Lacre 4471 conferido na doca 2')) g(grupo, cst, aliquota, obs)
 WHERE e.uf IN ('MT', 'EX');

INSERT INTO kaldo_ven.entidade (id_entidade, ativa, codigo_entidade, nome, tipo_entidade, uf)
VALUES (111001, 1, 111001, 'Casa de Carnes Pantanal Ltda', 'J', 'MT'),
       (111002, 1, 111002, 'Rosângela Prado Magalhães', 'F', 'MT'),
       (111003, 1, 111003, 'Carnes del Chaco S.R.L.', 'J', 'EX');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco, numero, bairro, cep, cidade, uf,
                               cgc, inscricao_estadual, tipo_pessoa, fone)
VALUES (111001, 111001, 'Casa de Carnes Pantanal Ltda', 'Avenida Getúlio Vargas', '1110', 'Centro Norte',
        '78005-600', 'Cuiabá', 'MT', '11100100000191', '13.111.001-0', 'J', '(65) 3624-1110'),
       (111002, 111002, 'Rosângela Prado Magalhães', 'Rua Joaquim Murtinho', '52', 'Porto', '78020-830', 'Cuiabá',
        'MT', '11100200072', '', 'F', '(65) 99911-1002'),
       (111003, 111003, 'Carnes del Chaco S.R.L.', 'Avenida España', '1103', 'Recoleta', '1209', 'Assunción', 'EX',
        NULL, NULL, 'E', '(595) 21 111 003');
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, endereco, numero, cidade, uf, cgc,
                                      inscricao_estadual, placa_veiculo)
VALUES (111001, 'Transportadora Rota do Oeste Ltda', 'Rodovia BR-364', 'km 411', 'Rondonópolis', 'MT',
        '11100300000110', '13.111.003-9', 'QBX4E21');

-- The cooperative property of the first return's invoice: no district.
INSERT INTO kaldo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, bairro, cidade,
                                          cep, uf, inscricao_produtor)
VALUES (111001, 'Sítio Boa Esperança', 'Estrada do Aguaçu, km 12', NULL, 'Chapada dos Guimarães',
        '78195-000', 'MT', '13.111.901-7');

INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, codigo_unidade_medida,
                               classificacao_fiscal, sequencial_grupo_icms)
SELECT 111000 + g, (11100 + g)::text,
       (ARRAY['Alcatra bovina resfriada', 'Contrafilé bovino resfriado', 'Picanha bovina resfriada',
              'Fraldinha bovina resfriada', 'Costela bovina congelada', 'Cupim bovino resfriado',
              'Maminha bovina resfriada'])[g],
       CASE WHEN g = 5 THEN 'CX' ELSE 'KG' END, '02013000', 111001
  FROM generate_series(1, 7) g;
-- The remark row: a product without code under the remark's rule.
INSERT INTO kaldo_ven.produto (sequencial_produto, descricao_faturamento, codigo_unidade_medida, sequencial_grupo_icms)
VALUES (111099, 'Observação de retorno', 'UN', 111002);

-- The returns: (id, company, customer, carrier, notes, products, situation, body remark).
CREATE TEMPORARY TABLE demo_devolucao_111 (id int, empresa int, cliente int, transportadora int, notas int, itens int,
                                           situacao varchar, observacoes text);
INSERT INTO demo_devolucao_111 VALUES
  (111001, 1, 111001, 111001, 2, 3, 'G',
   'Devolução parcial por temperatura acima do limite na entrega.' || chr(13) || chr(10) || 'Conferida pelo fiscal.'),
  (111002, 1, 111002, NULL, 7, 2, 'G', rpad('Cliente recusou a carga por divergência de peso nas caixas ', 300, '.')),
  (111003, 1, 111003, 111001, 1, 2, 'I', NULL),
  (111004, 1, 111001, 111001, 1, 1, 'C', 'Devolução cancelada: nota de entrada emitida em duplicidade.'),
  (111005, 4, 111001, 111001, 6, 3, 'G', NULL),
  (111006, 5, 111002, NULL, 4, 4, 'G', 'Retorno de mercadoria da unidade Quelmo.');

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                  sequencial_categoria_pedido, data_emissao)
SELECT d.id * 10 + k, 61000 + (d.id - 111000) * 10 + k, d.empresa, d.cliente, 111001,
       timestamp '2026-02-02' + make_interval(days => k)
  FROM demo_devolucao_111 d, generate_series(1, d.notas) k;
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, desconto)
SELECT d.id * 100 + g, d.id * 10 + 1, 111000 + g, 2 * g, 31.9, 0
  FROM demo_devolucao_111 d, generate_series(1, d.itens) g;
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto)
VALUES (11100199, 1110011, 111099);
INSERT INTO kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
VALUES (111001, 1110011, 'PR', 5, 18.34), (111002, 1110011, 'CO', 1.5, 0), (111003, 1110011, 'ES', 2, 7.5),
       (111004, 1110051, 'CO', 3, 22.97);

INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, data_emissao,
                                    data_entrada, total_produtos, valor_total, descontos, frete, despesas_acessorias,
                                    tipo_frete, especie_volumes, peso_bruto, peso_liquido, observacoes,
                                    sequencial_transportadora, id_propriedade_rural, situacao, especie, serie)
SELECT d.id, 4400 + (d.id - 111000), d.empresa, d.cliente, timestamp '2026-03-09', timestamp '2026-03-10',
       s.total, s.total + 150.5 + 12, 0, 150.5, 12, CASE WHEN d.transportadora IS NULL THEN 'C' ELSE 'F' END, 'CAIXAS',
       s.peso + 18.5, s.peso, d.observacoes, d.transportadora, CASE WHEN d.id = 111001 THEN 111001 END, 'F', 'NF', '1'
  FROM demo_devolucao_111 d
 CROSS JOIN LATERAL (SELECT sum(20 * g * 31.9) total, sum(20 * g) peso FROM generate_series(1, d.itens) g) s;
INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                          codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado)
SELECT d.id * 10 + t.n, d.id, t.tipo, t.trib, 1202, n.total_produtos * t.fator, t.aliquota,
       round(n.total_produtos * t.fator * t.aliquota / 100, 2)
  FROM demo_devolucao_111 d
  JOIN kaldo_mat.nota_entrada n ON n.sequencial_nota_entrada = d.id
 CROSS JOIN (VALUES (1, 1, 1, 1.0, 12), (2, 1, 5, 0.3, 17), (3, 2, 1, 1.0, 5)) t(n, tipo, trib, fator, aliquota);

INSERT INTO kaldo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao, numero_nota_entrada)
SELECT d.id, d.id, d.situacao, CASE WHEN d.situacao = 'I' THEN 4400 + (d.id - 111000) END FROM demo_devolucao_111 d;
INSERT INTO kaldo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT d.id * 10 + k, d.id, d.id * 10 + k FROM demo_devolucao_111 d, generate_series(1, d.notas) k;
INSERT INTO kaldo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
                                              quantidade, peso, valor_unitario)
SELECT d.id * 100 + g, d.id * 10 + 1, 111000 + g, 2 * g, 20 * g, 31.9
  FROM demo_devolucao_111 d, generate_series(1, d.itens) g;
INSERT INTO kaldo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
                                              quantidade, peso, valor_unitario)
VALUES (11100199, 1110011, 111099, 1, 0, 0);
DROP TABLE demo_devolucao_111;
