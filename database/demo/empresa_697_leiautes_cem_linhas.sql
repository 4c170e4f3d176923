-- Demo data of the Desquallin, Siblo and Lobrain 100-line forms: company 697
-- ("FRIG", sequence at 9700) with load list 69701 (driver Antônio Pereira,
-- an entity with a CPF) holding notes of 15 rows with five titles, 18 rows
-- with six titles and a 250-character tax remark, 20 rows, and 18 rows with a
-- 300-character tax remark (refused: 21 body lines); load list 69702 holds a
-- note of 3 rows with a two-line CR LF body remark, a note of nine products
-- of nine classifications, seven of them below the fiscal list price, and
-- three notes to the SUFRAMA customers: 69701 valid, 69702 expired the day
-- before the issue, 69703 valid until the issue day. Category 69701 checks
-- SUFRAMA. Keys 69701-69799 (items and titles 697001-697999). Dates lie
-- before the invoicing screen's searches.

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais, cgc, sif, uf, cidade)
VALUES (697, 'Frigorífico Demonstração Filial Juína', 'FRIG', 55, '11.222.333/0697-55', '6979', 'MT', 'Juína');
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor,
                                  utiliza_selo_fiscal, travar_fat_valor_divergente, serie)
VALUES (697, 0, 2, 2, 0, 0, '1') ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (697, 9700)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 697)
ON CONFLICT DO NOTHING;

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, ativa, descricao, operacao, serie, especie,
                                        valida_suframa)
VALUES (69701, 1, 'Venda com SUFRAMA', 'V', '1', 'NF', 1);

-- The fiscal list: the configured one, or a list of this demo when none is.
INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, cancelado)
VALUES (69701, 69701, 'Pauta fiscal', 697, 0);
UPDATE kaldo.config_kaldo SET tabela_pauta = 69701 WHERE tabela_pauta IS NULL;

-- Nine classifications; groups without a remark (69701) and with remarks of 300 (69702) and 250 (69703) characters.
INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)
SELECT 69700 + g, chr(64 + g), concat('0201', lpad(g::text, 4, '0')) FROM generate_series(1, 9) g;
INSERT INTO kaldo_ven.grupo_icms (sequencial_grupo_icms) VALUES (69701), (69702), (69703);
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, tipo_frete,
                               id_classificacao_fiscal, sequencial_grupo_icms, codigo_unidade_medida)
SELECT 69700 + g, (9700 + g)::text,
       (ARRAY['Dianteiro bovino resfriado', 'Traseiro bovino resfriado', 'Costela bovina congelada',
              'Acém bovino resfriado', 'Fraldinha bovina resfriada', 'Cupim bovino congelado',
              'Músculo bovino congelado', 'Fígado bovino congelado', 'Bucho bovino cozido congelado',
              'Picanha bovina resfriada', 'Contrafilé bovino resfriado', 'Alcatra bovina resfriada'])[(g - 1) % 12 + 1],
       'C', 69700 + LEAST(g, 9), CASE g WHEN 21 THEN 69702 WHEN 22 THEN 69703 ELSE 69701 END, 'KG'
  FROM generate_series(1, 22) g;
-- Products 9701 to 9707 listed at 12,00 above their invoiced 10,00; 9708 and 9709 at 9,00 below.
INSERT INTO kaldo_ven.item_tabela_preco (id_item_tabela_preco, sequencial_tabela_preco, sequencial_produto, preco)
SELECT 69700 + g, (SELECT tabela_pauta FROM kaldo.config_kaldo LIMIT 1), 69700 + g, CASE WHEN g <= 7 THEN 12.00 ELSE 9.00 END
  FROM generate_series(1, 9) g;

INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade, cpf_cnpj)
VALUES (69701, 1, 'Distribuidora Amazônia Ocidental', 'C', NULL),
       (69702, 1, 'Atacado Rio Negro', 'C', NULL),
       (69703, 1, 'Mercantil Tarumã', 'C', NULL),
       (69704, 1, 'Casa de Carnes Juruena', 'C', NULL),
       (69705, 1, 'Antônio Pereira', 'F', '123.456.789-09');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, nome_cliente, endereco, numero,
                               tipo_pessoa, cgc, uf, codigo_cidade, cidade, suframa, data_validade_suframa)
VALUES (69701, 69701, 'Distribuidora Amazônia Ocidental Ltda', 'Amazônia Ocidental', 'Amazônia Ocidental',
        'Avenida Torquato Tapajós', '3200', 'J', '69.701.000/0001-10', 'AM', NULL, 'Manaus', '200697010',
        timestamp '2025-12-31'),
       (69702, 69702, 'Atacado Rio Negro Ltda', 'Rio Negro', 'Rio Negro', 'Rua Barroso', '118', 'J',
        '69.702.000/0001-20', 'AM', NULL, 'Manaus', '200697020', timestamp '2025-01-13'),
       (69703, 69703, 'Mercantil Tarumã Ltda', 'Tarumã', 'Tarumã', 'Estrada do Tarumã', '900', 'J',
        '69.703.000/0001-30', 'AM', NULL, 'Manaus', '200697030', timestamp '2025-01-14'),
       (69704, 69704, 'Casa de Carnes Juruena Ltda', 'Carnes Juruena', 'Carnes Juruena', 'Rua das Castanheiras',
        '410', 'J', '69.704.000/0001-40', 'MT', 32501, 'Sinop', NULL, NULL);
INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, nome, id_entidade, cpf)
VALUES ('MOTORISTA_697', 69701, 'Antônio Pereira', 69705, '123.456.789-09');

INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, numero_lacre, distribuir,
                                codigo_motorista)
VALUES (69701, 697, timestamp '2025-01-14', timestamp '2025-01-14', 'F', NULL, 'N', 69701),
       (69702, 697, timestamp '2025-01-14', timestamp '2025-01-14', 'F', NULL, 'N', NULL);
-- Notes k: rows of products from 9701 on (the 300- and 250-character remarks through 9721 and 9722), titles.
CREATE TEMPORARY TABLE demo_cem_linhas (k, r, c, rows, extra, titulos) AS
VALUES (1, 69701, 69704, 15, 0, 5), (2, 69701, 69704, 17, 69722, 6), (3, 69701, 69704, 20, 0, 2),
       (4, 69701, 69704, 17, 69721, 2), (5, 69702, 69704, 3, 0, 1), (6, 69702, 69704, 9, 0, 2),
       (7, 69702, 69701, 2, 0, 1), (8, 69702, 69702, 2, 0, 1), (9, 69702, 69703, 2, 0, 1);
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
                              codigo_representante, id_especie_cobranca, sequencial_categoria_pedido, situacao,
                              data_pedido)
SELECT 69700 + k, 69700 + k, r, 697, c, 32501, 32501, 69701, 'F', timestamp '2025-01-13'
  FROM demo_cem_linhas;
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, sequencial_romaneio,
                                  codigo_empresa, codigo_cliente, sequencial_categoria_pedido, origem, situacao,
                                  valor_total, total_produtos, serie, especie, data_emissao, data_saida, tipo_frete,
                                  quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, frete,
                                  base_icms, imposto_icms, observacoes_corpo)
SELECT 69700 + k, 0, 69700 + k, r, 697, c, 69701, 'R', 'G', n * 50.0, n * 50.0, '1', 'NF',
       timestamp '2025-01-14', timestamp '2025-01-14', 'C', n, 'CAIXAS', n * 5.5, n * 5.0, 0, n * 50.0, n * 6.0,
       CASE WHEN k = 5 THEN concat('Entregar na doca 3 até as 10h.', chr(13), chr(10),
                                   'Conferir a temperatura na descarga.') END
  FROM (SELECT *, rows + CASE WHEN extra > 0 THEN 1 ELSE 0 END n FROM demo_cem_linhas) d;
-- Rows of 5 kg at 10,00.
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, peso)
SELECT 697000 + k * 50 + g, 69700 + k, 69700 + (g - 1) % 20 + 1, 1, 10.00, 5.0
  FROM demo_cem_linhas, generate_series(1, rows) g
UNION ALL
SELECT 697000 + k * 50 + 49, 69700 + k, extra, 1, 10.00, 5.0 FROM demo_cem_linhas WHERE extra > 0;
INSERT INTO kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso, lote)
SELECT id_item_saida_produto, id_item_saida_produto, 5.0, concat('D', id_item_saida_produto)
  FROM kaldo_ven.item_saida_produto WHERE sequencial_nota_saida BETWEEN 69701 AND 69709;
INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)
SELECT 69700 + k, 69700 + k, 1, 1, 5101, rows * 50.0, 12, rows * 6.0, 'Tributação integral'
  FROM demo_cem_linhas;
-- The titles: the note's number is given to them when it prints.
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, id_especie_cobranca,
                                      data_vencimento, data_vencimento_original)
SELECT 697000 + k * 10 + t, concat('0-', t), round(rows * 50.0 / titulos, 2), 32501,
       timestamp '2025-02-14' + (t - 1) * interval '14 days', timestamp '2025-02-14' + (t - 1) * interval '14 days'
  FROM demo_cem_linhas, generate_series(1, titulos) t;
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
                                                     sequencial_pedido, titulo_adiantamento)
SELECT 697000 + k * 10 + t, 69700 + k, 69700 + k, 0 FROM demo_cem_linhas, generate_series(1, titulos) t;

DROP TABLE demo_cem_linhas;
