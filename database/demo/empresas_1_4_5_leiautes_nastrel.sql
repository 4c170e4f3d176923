-- Demo data of the Nastrel, Quelmo and Tonskelfarn layouts: a load list of
-- company 1 with its driver and notes for a customer with thirteen products
-- below their fiscal list price and six titles, a valid and an expired
-- SUFRAMA registration and a foreign customer; one note each of the Zaferu
-- (4) and Quelmo (5) plants for the hand-over. Dates lie before the invoicing
-- screen's searches.

UPDATE kaldo_fis.empresa SET uf = COALESCE(uf, 'MT'), sif = COALESCE(sif, '1001') WHERE codigo_empresa = 1;
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais, cgc, sif, uf, cidade)
VALUES (5, 'Nastrel Alimentos Ltda - Unidade Quelmo', 'FRIG', 55, '44.400.400/0005-25', '4405', 'MS', 'Campo Grande')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor,
                                  utiliza_selo_fiscal, travar_fat_valor_divergente, imprime_frete_nota, percentual_base)
VALUES (1, 0, 2, 2, 0, 0, 1, 0), (5, 0, 2, 2, 0, 0, 1, 0) ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 38100), (5, 5800)
ON CONFLICT (codigo_empresa) DO NOTHING;

-- The fiscal list price table.
UPDATE kaldo.config_kaldo SET tabela_pauta = 38001;

-- The load list's driver.
INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, nome)
VALUES ('MOTORISTA_38', 38001, 'Anselmo Tavares de Oliveira') ON CONFLICT DO NOTHING;

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, ativa, descricao, operacao, serie, especie,
                                        gera_doc_sem_validade_fiscal, vencimento_nota, valida_suframa)
VALUES (38001, 1, 'Venda Zona Franca', 'V', '1', 'NF', 0, 'V', 1);
INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf)
VALUES (38001, 'Cuiabá', 'MT'), (38002, 'Manaus', 'AM'), (38003, 'Assunción', 'EX');
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade)
VALUES (38001, 1, 'Casa de Carnes São Benedito', 'J'), (38002, 1, 'Distribuidora Amazonas Frios', 'J'),
       (38003, 1, 'Mercado Rio Negro', 'J'), (38004, 1, 'Frigorífico del Paraguay', 'J');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, nome_cliente, endereco, numero,
                               bairro, cep, cgc, inscricao_estadual, tipo_pessoa, uf, codigo_cidade, cidade, fone,
                               suframa, data_validade_suframa)
VALUES (38001, 38001, 'Casa de Carnes São Benedito Ltda', 'São Benedito', 'Casa de Carnes São Benedito Ltda',
        'Rua Barão de Melgaço', '2380', 'Centro Sul', '78005-300', '38001001000138', '13.380.001-0', 'J', 'MT', 38001,
        'Cuiabá', '(65) 3623-3801', NULL, NULL),
       (38002, 38002, 'Distribuidora Amazonas Frios Ltda', 'Amazonas Frios', 'Distribuidora Amazonas Frios Ltda',
        'Avenida Djalma Batista', '3802', 'Chapada', '69050-010', '38002002000138', '04.380.002-0', 'J', 'AM', 38002,
        'Manaus', '(92) 3234-3802', '200380020', timestamp '2030-12-31'),
       (38003, 38003, 'Mercado Rio Negro Ltda', 'Rio Negro', 'Mercado Rio Negro Ltda',
        'Rua Recife', '3803', 'Adrianópolis', '69057-000', '38003003000138', '04.380.003-0', 'J', 'AM', 38002,
        'Manaus', '(92) 3234-3803', '200380030', timestamp '2024-06-30'),
       (38004, 38004, 'Frigorífico del Paraguay S.A.', 'Del Paraguay', 'Frigorífico del Paraguay S.A.',
        'Avenida Mariscal López', '3804', 'Villa Morra', '1209', NULL, NULL, 'E', 'EX', 38003,
        'Assunción', '(595) 21 380 400', NULL, NULL);

-- Thirteen products, each sold below its fiscal list price.
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, tipo_frete,
                               id_classificacao_fiscal, sequencial_grupo_icms, codigo_unidade_medida, peso_embalagem)
SELECT 38000 + g, (3800 + g)::text,
       (ARRAY['Acém bovino resfriado', 'Alcatra bovina resfriada', 'Contrafilé bovino resfriado',
              'Costela bovina resfriada', 'Coxão duro bovino resfriado', 'Coxão mole bovino resfriado',
              'Cupim bovino resfriado', 'Fraldinha bovina resfriada', 'Lagarto bovino resfriado',
              'Maminha bovina resfriada', 'Músculo bovino resfriado', 'Patinho bovino resfriado',
              'Picanha bovina resfriada'])[g],
       'C', CASE WHEN g <= 10 THEN 37001 ELSE 37002 END, 37001, 'KG', 0.5
  FROM generate_series(1, 13) g;
INSERT INTO kaldo_ven.item_tabela_preco (id_item_tabela_preco, sequencial_tabela_preco, sequencial_produto, preco)
SELECT 38000 + g, 38001, 38000 + g, 14 + g FROM generate_series(1, 13) g;

INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, numero_lacre,
                                distribuir, codigo_motorista)
VALUES (38001, 1, timestamp '2025-01-21', timestamp '2025-01-21', 'F', '3800123', 'N', 38001),
       (38002, 4, timestamp '2025-01-22', timestamp '2025-01-22', 'F', '3800124', 'N', 38001),
       (38003, 5, timestamp '2025-01-22', timestamp '2025-01-22', 'F', '3800125', 'N', 38001);
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
                              codigo_representante, id_especie_cobranca, sequencial_categoria_pedido, situacao,
                              ordem_carregamento)
VALUES (38001, 9381, 38001, 1, 38001, 37001, 37001, 37001, 'F', 1),
       (38002, 9382, 38001, 1, 38002, 37001, 37001, 38001, 'F', 2),
       (38003, 9383, 38001, 1, 38003, 37001, 37001, 38001, 'F', 3),
       (38004, 9384, 38001, 1, 38004, 37001, 37001, 37001, 'F', 4),
       (38005, 9385, 38002, 4, 38001, 37001, 37001, 37001, 'F', 1),
       (38006, 9386, 38003, 5, 38001, 37001, 37001, 37001, 'F', 1);
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, sequencial_romaneio,
                                  codigo_empresa, codigo_cliente, sequencial_categoria_pedido, origem, situacao,
                                  valor_total, total_produtos, base_icms, imposto_icms, frete, serie, especie,
                                  data_emissao, data_saida, tipo_frete, quantidade_volumes, especie_volumes, marca,
                                  peso_bruto, peso_liquido)
VALUES (38001, 38101, 38001, 38001, 1, 38001, 37001, 'R', 'G', 2910.00, 2860.00, 2860.00, 343.20, 50.00, '1', 'NF',
        timestamp '2025-01-21', timestamp '2025-01-21', 'C', 13, 'CAIXAS', 'NASTREL', 266.5, 260.0),
       (38002, 38102, 38002, 38001, 1, 38002, 38001, 'R', 'G', 1190.00, 1190.00, 0, 0, 0, '1', 'NF',
        timestamp '2025-01-21', timestamp '2025-01-21', 'C', 5, 'CAIXAS', 'NASTREL', 102.5, 100.0),
       (38003, 38103, 38003, 38001, 1, 38003, 38001, 'R', 'G', 595.00, 595.00, 595.00, 71.40, 0, '1', 'NF',
        timestamp '2025-01-21', timestamp '2025-01-21', 'C', 3, 'CAIXAS', 'NASTREL', 51.5, 50.0),
       (38004, 38104, 38004, 38001, 1, 38004, 37001, 'R', 'G', 3570.00, 3570.00, 0, 0, 0, '1', 'NF',
        timestamp '2025-01-21', timestamp '2025-01-21', 'C', 12, 'CAIXAS', 'NASTREL', 306.0, 300.0),
       (38005, 15232, 38005, 38002, 4, 38001, 37001, 'R', 'G', 980.00, 980.00, 980.00, 117.60, 0, '1', 'NF',
        timestamp '2025-01-22', timestamp '2025-01-22', 'C', 4, 'CAIXAS', 'ZAFERU', 102.0, 100.0),
       (38006, 5801, 38006, 38003, 5, 38001, 37001, 'R', 'G', 1120.00, 1120.00, 1120.00, 134.40, 0, '1', 'NF',
        timestamp '2025-01-22', timestamp '2025-01-22', 'C', 4, 'CAIXAS', 'QUELMO', 102.0, 100.0);
-- Note 38001: one item of each product, 10 below its list price; the others one item each.
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, peso)
SELECT 38000 + g, 38001, 38000 + g, 2, 4 + g, 20.0 FROM generate_series(1, 13) g
UNION ALL SELECT 38014, 38002, 38001, 10, 11.90, 100.0
UNION ALL SELECT 38015, 38003, 38002, 5, 11.90, 50.0
UNION ALL SELECT 38016, 38004, 38013, 20, 11.90, 300.0
UNION ALL SELECT 38017, 38005, 38003, 10, 9.80, 100.0
UNION ALL SELECT 38018, 38006, 38004, 10, 11.20, 100.0;
INSERT INTO kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso, lote)
SELECT id_item_saida_produto, id_item_saida_produto, peso,
       concat('38L', id_item_saida_produto - 38000)
  FROM kaldo_ven.item_saida_produto WHERE id_item_saida_produto BETWEEN 38001 AND 38018;
-- Six titles of note 38001.
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, id_especie_cobranca,
                                      codigo_cliente, data_emissao, data_vencimento)
SELECT 38000 + g, concat('38101-', g), 485.00, 37001, 38001, timestamp '2025-01-21',
       timestamp '2025-01-21' + g * interval '14 days'
  FROM generate_series(1, 6) g;
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
                                                     sequencial_pedido, titulo_adiantamento)
SELECT 38000 + g, 38001, 38001, 0 FROM generate_series(1, 6) g;
INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)
VALUES (38001, 38001, 1, 1, 5101, 2860.00, 12, 343.20, 'Base reduzida'),
       (38003, 38003, 1, 1, 5101, 595.00, 12, 71.40, 'Base reduzida'),
       (38005, 38005, 1, 1, 5101, 980.00, 12, 117.60, 'Base reduzida'),
       (38006, 38006, 1, 1, 5101, 1120.00, 12, 134.40, 'Base reduzida');
