-- Demo data of the Plemarok, Torvanic and Pelgravon forms. Company 698
-- ("FRIG", the notes go under key 0) holds load list 69801 with the seal
-- "LAC-69801" and three loading orders: a note of 11 rows with five titles
-- (order 1), a public-body sale of 12 rows (order 2) and a note of 22 rows
-- with the reduced-base ICMS of two rates (order 3); load list 69802 holds
-- notes of 20 rows with the ICMS-group remarks and 21 rows to a foreign
-- customer. Company 6980 ("DIST", the notes go into the screen's comma list)
-- holds load list 69803 with notes of 20 and 18 rows whose orders name the
-- carriers of the entities "J" and "F". Keys 69801-69899 (items and titles
-- 698001-698999). Dates lie before the invoicing screen's searches.

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais, cgc, uf, cidade)
VALUES (698, 'Frigorífico Demonstração Filial Sinop', 'FRIG', 55, '11.222.333/0698-10', 'MT', 'Sinop'),
       (6980, 'Distribuidora Demonstração Sinop', 'DIST', 55, '11.222.333/6980-20', 'MT', 'Sinop');
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor,
                                  utiliza_selo_fiscal, travar_fat_valor_divergente, serie, controla_numeracao_nota)
VALUES (698, 0, 2, 2, 0, 0, '3', 1), (6980, 0, 2, 2, 0, 0, '1', 0) ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 698), ('KALDO_DEMO', 6980)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, ativa, descricao, operacao, serie, especie)
VALUES (69801, 1, 'Venda Sinop', 'V', '1', 'NF');

-- The state's region, which the ICMS group items are matched on.
INSERT INTO kaldo_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MT', 'MT', 5)
ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = COALESCE(kaldo_mat.estado.codigo_regiao_uf, 5);
-- Groups 69801 (12%, base reduced by 25%) and 69802 (7%, reduced by 30%), each with its remark.
INSERT INTO kaldo_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo) VALUES (69801, 'R25'), (69802, 'R30');
INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido,
                                       destino, codigo_situacao_tributaria, aliquota, reducao, observacao)
SELECT 69800 + g, 69800 + g, 69801, (SELECT codigo_regiao_uf FROM kaldo_mat.estado WHERE uf = 'MT'), '020',
       CASE g WHEN 1 THEN 12 ELSE 7 END, CASE g WHEN 1 THEN 25 ELSE 30 END,
       CASE g WHEN 1 THEN 'Base de cálculo reduzida em 25% conforme o regulamento do ICMS.'
              ELSE 'Base de cálculo reduzida em 30% nas saídas internas de carnes.' END
  FROM generate_series(1, 2) g;
-- Ten classifications; products 9801-9830, the even ones of group 69802, 9801 sold by the box.
INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)
SELECT 69800 + g, chr(64 + g), concat('0202', lpad(g::text, 4, '0')) FROM generate_series(1, 10) g;
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, tipo_frete,
                               id_classificacao_fiscal, sequencial_grupo_icms, codigo_unidade_medida)
SELECT 69800 + g, (9800 + g)::text,
       (ARRAY['Dianteiro bovino resfriado', 'Traseiro bovino resfriado', 'Costela bovina congelada',
              'Acém bovino resfriado', 'Fraldinha bovina resfriada', 'Cupim bovino congelado'])[(g - 1) % 6 + 1],
       'C', 69800 + (g - 1) % 10 + 1, 69801 + (g + 1) % 2, CASE WHEN g = 1 THEN 'CX' ELSE 'KG' END
  FROM generate_series(1, 30) g;

-- Carriers of the entities "J" and "F".
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade, cpf_cnpj)
VALUES (69801, 1, 'Transportes Teles Pires', 'J', '69801000000110'),
       (69802, 1, 'Joaquim Barbosa Fretes', 'F', '69802000190'),
       (69803, 1, 'Açougue Celeste', 'C', NULL), (69804, 1, 'Prefeitura de Sinop', 'C', NULL),
       (69805, 1, 'Frigorífico Andino', 'C', NULL), (69806, 1, 'Mercado Sinop Norte', 'C', NULL);
-- The customers' entity codes, which the invoices print before their names.
UPDATE kaldo_ven.entidade SET codigo_entidade = id_entidade WHERE id_entidade BETWEEN 69803 AND 69806;
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, cgc, tipo_pessoa, id_entidade,
                                      endereco, cidade, uf, inscricao_estadual)
VALUES (69801, 'Transportes Teles Pires Ltda', '69801000000110', 'J', 69801, 'Rodovia BR-163, km 830', 'Sinop', 'MT',
        '13.698.010-1'),
       (69802, 'Joaquim Barbosa Fretes', '69802000190', 'F', 69802, 'Rua dos Ipês, 45', 'Sinop', 'MT', '0');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, nome_cliente, endereco, numero,
                               bairro, cep, fone, inscricao_estadual, tipo_pessoa, cgc, uf, codigo_cidade, cidade)
VALUES (69801, 69803, 'Açougue Celeste Ltda', 'Açougue Celeste', 'Açougue Celeste', 'Avenida das Embaúbas', '1200',
        'Centro', '78550-000', '(66) 3531-6980', '13.698.031-0', 'J', '69.803.000/0001-30', 'MT', 32501, 'Sinop'),
       (69802, 69804, 'Prefeitura Municipal de Sinop', 'Prefeitura', 'Prefeitura de Sinop', 'Avenida das Figueiras',
        '300', 'Centro', '78550-100', '(66) 3511-6980', 'ISENTO', 'J', '69.804.000/0001-40', 'MT', 32501, 'Sinop'),
       (69803, 69805, 'Frigorífico Andino S.A.', 'Andino', 'Frigorífico Andino', 'Avenida Providencia', '1550',
        NULL, NULL, NULL, NULL, 'E', NULL, NULL, NULL, 'Santiago'),
       (69804, 69806, 'Mercado Sinop Norte Ltda', 'Sinop Norte', 'Mercado Sinop Norte', 'Rua Colonizador', '88',
        'Jardim Paraíso', '78556-000', '(66) 3532-6980', '13.698.044-0', 'J', '69.806.000/0001-60', 'MT', 32501, 'Sinop');

INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, numero_lacre, distribuir,
                                placa_veiculo)
VALUES (69801, 698, timestamp '2025-01-14', timestamp '2025-01-14', 'F', 'LAC-69801', 'N', 'QBT-6980'),
       (69802, 698, timestamp '2025-01-14', timestamp '2025-01-14', 'F', NULL, 'N', 'QBT-6981'),
       (69803, 6980, timestamp '2025-01-14', timestamp '2025-01-14', 'F', NULL, 'N', 'QBT-6982');
-- Notes k: load list, company, customer, loading order, products, titles, public body, carrier. The
-- form rows: on 69801 the products and the seal row (11, 12, 22); on 69802 the products and the two
-- group remarks (20), or the products alone for the foreign customer (21); on 69803 the products,
-- the two group remarks and the note's remark (20), or the products and the group remarks (18).
CREATE TEMPORARY TABLE demo_plemarok (k, r, e, c, ordem, rows, titulos, publico, transp) AS
VALUES (1, 69801, 698, 69801, 1, 10, 5, 0, 69801), (2, 69801, 698, 69802, 2, 11, 2, 1, 69802),
       (3, 69801, 698, 69801, 3, 21, 1, 0, NULL), (4, 69802, 698, 69804, 1, 18, 3, 0, 69801),
       (5, 69802, 698, 69803, 2, 21, 1, 0, NULL), (6, 69803, 6980, 69804, 1, 17, 3, 0, 69801),
       (7, 69803, 6980, 69801, 2, 16, 1, 0, 69802);
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
                              codigo_representante, id_especie_cobranca, sequencial_categoria_pedido, situacao,
                              data_pedido, ordem_carregamento, venda_orgao_publico, sequencial_transportadora,
                              pedido_cliente, observacao_nota)
SELECT 69800 + k, 69800 + k, r, e, c, 32501, 32501, 69801, 'F', timestamp '2025-01-13', ordem, publico, transp,
       concat('PC-', 69800 + k), CASE WHEN e = 6980 THEN 'Entregar na doca 2, das 7h às 11h.' END
  FROM demo_plemarok;
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, sequencial_romaneio,
                                  codigo_empresa, codigo_cliente, sequencial_categoria_pedido, origem, situacao,
                                  valor_total, total_produtos, serie, especie, data_emissao, data_saida, tipo_frete,
                                  quantidade_volumes, especie_volumes, marca, peso_bruto, peso_liquido, frete,
                                  base_icms, imposto_icms, sequencial_transportadora, observacoes)
SELECT 69800 + k, 6980 + k, 69800 + k, r, e, c, 69801, 'R', 'G', rows * 50.0, rows * 50.0, '1', 'NF',
       timestamp '2025-01-14', timestamp '2025-01-14', 'C', rows, 'CAIXAS', 'SINOP', rows * 5.5, rows * 5.0, 0,
       rows * 40.0, rows * 4.2, transp, CASE WHEN k = 6 THEN 'Mercadoria conferida na expedição.' END
  FROM demo_plemarok;
-- Rows of 5 kg at 10,00 (product 9801 by the box: its quantity of 2).
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, peso, base_calculo, codigo_natureza_operacao,
                                          sequencial_item_pedido)
SELECT 698000 + k * 50 + g, 69800 + k, 69800 + g, CASE WHEN g = 1 THEN 2 ELSE 1 END, 10.00, 5.0, 50.0, 5101,
       698000 + k * 50 + g
  FROM demo_plemarok, generate_series(1, rows) g;
INSERT INTO kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso, lote)
SELECT id_item_saida_produto, id_item_saida_produto, 5.0, concat('S', id_item_saida_produto)
  FROM kaldo_ven.item_saida_produto WHERE sequencial_nota_saida BETWEEN 69801 AND 69807;
INSERT INTO kaldo_ven.item_romaneio (sequencial_romaneio, sequencial_nota_saida, sequencial_pedido, tipo_item)
SELECT r, 69800 + k, 69800 + k, CASE WHEN k = 7 THEN 'EX' ELSE 'GE' END FROM demo_plemarok;
-- The ICMS rows of the notes; the 22-row note's reduced bases, one per rate.
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao)
SELECT 5101, 'Venda de produção do estabelecimento'
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.natureza_operacao WHERE codigo_natureza_operacao = 5101);
INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                        imposto_debitado, observacoes)
SELECT 69800 + k, 69800 + k, 1, 1, 5101, rows * 40.0, 12, rows * 4.2, NULL
  FROM demo_plemarok WHERE k <> 3
UNION ALL
VALUES (69803, 69803, 1, 1, 5101, 412.50, 12, 49.50, 'Base reduzida'),
       (69808, 69803, 1, 1, 5101, 385.00, 7, 26.95, 'Base reduzida');
-- The titles, numbered after the note ("6981-1" ...).
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, id_especie_cobranca,
                                      data_vencimento, data_vencimento_original)
SELECT 698000 + k * 10 + t, concat(6980 + k, '-', t), round(rows * 50.0 / titulos, 2), 32501,
       timestamp '2025-02-14' + (t - 1) * interval '14 days', timestamp '2025-02-14' + (t - 1) * interval '14 days'
  FROM demo_plemarok, generate_series(1, titulos) t;
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
                                                     sequencial_pedido, titulo_adiantamento)
SELECT 698000 + k * 10 + t, 69800 + k, 69800 + k, 0 FROM demo_plemarok, generate_series(1, titulos) t;

DROP TABLE demo_plemarok;
