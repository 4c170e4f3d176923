-- Demo data of the Kelvor, Kelvor_Quimica and Ombrelix forms. Company 6's
-- notes go to the chemical company's form: load list 69601 with notes of 13,
-- 14, 15 and 16 item rows and a placeholder seal row ("."), load list 69602
-- with notes of 27 and 28 rows (the 28-row one over ten fiscal
-- classifications) and a note of 14 rows to the foreign customer 69601, with
-- its contract, export remark and a container at the exchange rate 5,4321 in
-- "DOLAR". Company 60's load list 69603 holds an "NF" note, an "NS" note of
-- category 99 and an "NA" note of category 150 (billing types 3, 4 and 5 and
-- their ports come from the Quenida demo). The fiscal price list 69601 (the
-- configuration's list) prices product 69601 at 12,00 above its invoiced
-- 10,00 and product 69602 at 9,00 below it; it holds only these products.
-- Customers: 69602 ("J", MT) and the foreign 69601.
-- Keys 69601-69699 (items 696001-696999). Dates lie before the invoicing
-- screen's searches.

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, ativa, descricao, operacao, serie, especie)
VALUES (99, 1, 'Serviço', 'V', '1', 'NS'), (150, 1, 'Nota avulsa', 'V', '1', 'NA')
ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;

-- The forms stop without a series: company 6's parameters come from the edoc demo without one.
UPDATE kaldo_ven.parametros SET serie = '1' WHERE codigo_empresa = 6 AND serie IS NULL;

INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, cancelado)
VALUES (69601, 69601, 'Pauta fiscal', 6, 0);
UPDATE kaldo.config_kaldo SET tabela_pauta = 69601;

INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)
SELECT 69600 + g, chr(64 + g), concat('280', lpad(g::text, 5, '0')) FROM generate_series(1, 10) g;
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, tipo_frete,
                               id_classificacao_fiscal, sequencial_grupo_icms, codigo_unidade_medida)
SELECT 69600 + g, (6960 + g)::text, concat('Insumo químico ', g), 'C', 69600 + g, 32901, 'KG'
  FROM generate_series(1, 10) g;
INSERT INTO kaldo_ven.item_tabela_preco (id_item_tabela_preco, sequencial_tabela_preco, sequencial_produto, preco)
VALUES (69601, 69601, 69601, 12.00), (69602, 69601, 69602, 9.00);

INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade)
VALUES (69601, 1, 'Andes Química Importadora', 'C'), (69602, 1, 'Curtume Vale do Arinos', 'C');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, nome_cliente, endereco, numero,
                               tipo_pessoa, cgc, uf, codigo_cidade, cidade)
VALUES (69601, 69601, 'Andes Química Importadora S.A.', 'Andes Química', 'Andes Química', 'Avenida Providencia',
        '1550', 'E', NULL, NULL, NULL, 'Santiago'),
       (69602, 69602, 'Curtume Vale do Arinos Ltda', 'Curtume Arinos', 'Curtume Arinos', 'Rodovia MT-220, km 12',
        's/n', 'J', '69.602.000/0001-40', 'MT', 32501, 'Sinop');
INSERT INTO kaldo_fin.indice (codigo_indice, descricao) VALUES (69601, 'DOLAR');

INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, numero_lacre, distribuir)
VALUES (69601, 6, timestamp '2025-01-14', timestamp '2025-01-14', 'F', '.', 'N'),
       (69602, 6, timestamp '2025-01-14', timestamp '2025-01-14', 'F', '6960201', 'N'),
       (69603, 60, timestamp '2025-01-14', timestamp '2025-01-14', 'F', NULL, 'N');
-- Notes k: 1-4 on 69601 (13, 14, 15, 16 rows), 5-7 on 69602 (27, 28 and the foreign 14), 8-10 on 69603
-- (NF, NS/99, NA/150 of 2 rows). Number 6960 + k; the 28-row note goes over the ten products.
-- The notes' table for the inserts below; dropped at the end of the file.
CREATE TEMPORARY TABLE demo_kelvor (k, r, e, c, cat, esp, rows, produtos) AS
VALUES (1, 69601, 6, 69602, 32501, 'NF', 13, 2), (2, 69601, 6, 69602, 32501, 'NF', 14, 2),
       (3, 69601, 6, 69602, 32501, 'NF', 15, 2), (4, 69601, 6, 69602, 32501, 'NF', 16, 2),
       (5, 69602, 6, 69602, 32501, 'NF', 27, 2), (6, 69602, 6, 69602, 32501, 'NF', 28, 10),
       (7, 69602, 6, 69601, 32501, 'NF', 14, 2), (8, 69603, 60, 69602, 32501, 'NF', 2, 2),
       (9, 69603, 60, 69602, 99, 'NS', 2, 2), (10, 69603, 60, 69602, 150, 'NA', 2, 2);
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
                              codigo_representante, id_especie_cobranca, sequencial_categoria_pedido, situacao,
                              data_pedido, numero_contrato, observacao_nota, observacao_corpo_nota)
SELECT 69600 + k, 69600 + k, r, e, c, 32501, 32501, cat, 'F', timestamp '2025-01-13',
       CASE WHEN k = 7 THEN 'CT-6960' END,
       CASE WHEN k = 7 THEN concat('Embarque pelo porto de Santos em contêiner refrigerado; documentos de exportação ',
                                   'acompanham a carga até o destino final em Santiago.') END,
       CASE WHEN k = 4 THEN concat('Produto controlado: transportar com a ficha de emergência.', chr(13), chr(10),
                                   'Descarga somente com o responsável técnico.') END
  FROM demo_kelvor;
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, sequencial_romaneio,
                                  codigo_empresa, codigo_cliente, sequencial_categoria_pedido, origem, situacao,
                                  valor_total, total_produtos, serie, especie, data_emissao, data_saida, tipo_frete,
                                  quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, frete,
                                  base_icms, imposto_icms)
SELECT 69600 + k, 6960 + k, 69600 + k, r, e, c, cat, 'R', 'G', rows * 50.0, rows * 50.0, '1', esp,
       timestamp '2025-01-14', timestamp '2025-01-14', 'C', rows, 'TAMBORES', rows * 5.5, rows * 5.0, 0,
       rows * 50.0, rows * 6.0
  FROM demo_kelvor;
-- Rows of 5 kg at 10,00.
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, peso)
SELECT 696000 + k * 50 + g, 69600 + k, 69601 + (g - 1) % produtos, 1, 10.00, 5.0
  FROM demo_kelvor, generate_series(1, rows) g;
INSERT INTO kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso, lote)
SELECT id_item_saida_produto, id_item_saida_produto, 5.0, concat('K', id_item_saida_produto)
  FROM kaldo_ven.item_saida_produto WHERE sequencial_nota_saida BETWEEN 69601 AND 69610;
INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                        imposto_debitado, observacoes)
SELECT 69600 + k, 69600 + k, 1, 1, CASE WHEN k = 7 THEN 7101 ELSE 5101 END, rows * 50.0, 12, rows * 6.0,
       'Tributação integral'
  FROM demo_kelvor;

INSERT INTO kaldo_ven.ordem_venda (id_ordem_venda, codigo_moeda) VALUES (69601, 69601);
INSERT INTO kaldo_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) VALUES (69601, 'INV-6960', 69601);
INSERT INTO kaldo_ven.container (id_container, sequencial_pedido, numero_container, id_invoice, valor_taxa_cambio)
VALUES (69601, 69607, 'KLVU6960107', 69601, 5.4321);
INSERT INTO kaldo_ven.container_produto (sequencial_item_pedido, id_container) VALUES (69601, 69601);

DROP TABLE demo_kelvor;
