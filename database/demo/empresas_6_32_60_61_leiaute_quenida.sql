-- Demo data of the Quenida form: a load list of company 32 ("FRIG") with
-- notes of 8, 10 and 13 item rows (a promotional discount on the 10-row one,
-- a 320-character body remark on the 13-row one), company 6 ("FRIG") with
-- its tax rows (the retained-ICMS line), company 60 ("FRIG", the order
-- number at the foot again, transport lines from a base percentage) and a
-- "SOAP" company 61. The printer ports of billing types 3 to 5 are
-- installation names (mapped to files under [Software\Kaldo\RDprint\Destinos]).
-- Dates lie before the invoicing screen's searches.

INSERT INTO kaldo_ven.tipo_faturamento (id_tipo_faturamento, porta_impressora)
VALUES (3, 'NOTAS_VENDA'), (4, 'NOTAS_SERVICO'), (5, 'NOTAS_AVULSAS');

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais, cgc, uf, cidade)
VALUES (6, 'Frigorífico Quenida Unidade Seis', 'FRIG', 55, '06.060.060/0001-06', 'MT', 'Sinop'),
       (60, 'Frigorífico Quenida Unidade Sessenta', 'FRIG', 55, '60.600.600/0001-60', 'SP', 'Presidente Prudente'),
       (61, 'Saboaria Quenida', 'SOAP', 55, '61.610.610/0001-61', 'MT', 'Sinop')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor,
                                  utiliza_selo_fiscal, travar_fat_valor_divergente, imprime_frete_nota, percentual_base,
                                  imprime_tipo_nota, imprime_ipi_nota, serie)
VALUES (6, 0, 2, 2, 0, 0, 0, 0, 1, 0, '1'), (60, 0, 2, 2, 0, 0, 1, 20, 1, 1, '1'), (61, 0, 2, 2, 0, 0, 0, 0, 3, 0, '1')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (6, 600), (60, 6000), (61, 610)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kaldo_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo) VALUES (32901, 'Q1');
INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)
VALUES (32901, 'A', '02013000');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, tipo_frete,
                               id_classificacao_fiscal, sequencial_grupo_icms, codigo_unidade_medida)
VALUES (32901, '3291', 'Alcatra bovina resfriada', 'C', 32901, 32901, 'KG'),
       (32902, '3292', 'Costela bovina congelada', 'C', 32901, 32901, 'KG');

INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, numero_lacre, distribuir)
VALUES (32901, 32, timestamp '2025-01-12', timestamp '2025-01-12', 'F', NULL, 'N'),
       (32902, 6, timestamp '2025-01-12', timestamp '2025-01-12', 'F', NULL, 'N'),
       (32903, 60, timestamp '2025-01-12', timestamp '2025-01-12', 'F', NULL, 'N'),
       (32904, 61, timestamp '2025-01-12', timestamp '2025-01-12', 'F', NULL, 'N');
-- Notes k: 1-3 of company 32 (8, 10 and 13 rows), 4 of company 6, 5 of company 60, 6 of company 61.
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
                              codigo_representante, id_especie_cobranca, sequencial_categoria_pedido, situacao,
                              desconto_promocional, data_pedido)
SELECT 32900 + k, 8260 + k, r, e, 32501, 32501, 32501, 32501, 'F', CASE WHEN k = 2 THEN 5 ELSE 0 END,
       timestamp '2025-01-11'
  FROM (VALUES (1, 32901, 32), (2, 32901, 32), (3, 32901, 32), (4, 32902, 6), (5, 32903, 60), (6, 32904, 61))
       v (k, r, e);
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, sequencial_romaneio,
                                  codigo_empresa, codigo_cliente, sequencial_categoria_pedido, origem, situacao,
                                  valor_total, total_produtos, serie, especie, data_emissao, data_saida, tipo_frete,
                                  quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, frete,
                                  base_icms, imposto_icms, observacoes_corpo)
SELECT 32900 + k, 0, 32900 + k, r, e, 32501, 32501, 'R', 'G',
       CASE WHEN k = 2 THEN rows * 95.0 ELSE rows * 100.0 END, rows * 100.0, '1', 'NF', timestamp '2025-01-12',
       timestamp '2025-01-12', 'C', rows, CASE WHEN k = 3 THEN NULL ELSE 'CAIXAS' END, rows * 10.5, rows * 10.0,
       CASE WHEN k = 5 THEN 150 ELSE 0 END, rows * 100.0, rows * 12.0,
       CASE WHEN k = 3 THEN concat(repeat('Entrega na doca 3 ', 9), chr(13), chr(10), repeat('Conferir lacres ', 9),
                                   'e temperatura.') END
  FROM (VALUES (1, 32901, 32, 8), (2, 32901, 32, 10), (3, 32901, 32, 13), (4, 32902, 6, 3), (5, 32903, 60, 2),
               (6, 32904, 61, 2)) v (k, r, e, rows);
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, peso)
SELECT 329000 + k * 100 + g, 32900 + k, 32901 + g % 2, 1, 10.00, 10.0
  FROM (VALUES (1, 8), (2, 10), (3, 13), (4, 3), (5, 2), (6, 2)) v (k, rows), generate_series(1, rows) g;
INSERT INTO kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso, lote)
SELECT id_item_saida_produto, id_item_saida_produto, 10.0, concat('Q', id_item_saida_produto)
  FROM kaldo_ven.item_saida_produto WHERE sequencial_nota_saida BETWEEN 32901 AND 32906;
INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)
VALUES (32901, 32901, 1, 1, 5101, 800, 12, 96, 'Tributação integral'),
       (32902, 32902, 1, 1, 5101, 600, 12, 72, 'Tributação integral'),
       (32903, 32902, 1, 1, 5102, 400, 7, 28, 'Redução de base'),
       (32904, 32904, 1, 1, 5101, 300, 12, 36, 'ICMS retido'),
       (32905, 32905, 1, 1, 6101, 200, 12, 24, 'Tributação integral');
