-- Demo data of the Nastrel continuous forms: a plant in Mato Grosso do Sul
-- (company 38501) with a note of 30 body lines (fourteen products, thirteen
-- discounts, the seal, the tax remark and the freight), so the Continuo form
-- carries its total onto a second page and prints the freight as base, ICMS
-- and rate; and two notes of company 9, whose origin line takes the third
-- producer name of the Volmiter form. Dates lie before the invoicing screen's searches.

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais, cgc, sif, uf, cidade)
VALUES (38501, 'Nastrel Alimentos Ltda - Unidade Campo Grande', 'FRIG', 55, '38.501.385/0001-01', '3851', 'MS',
        'Campo Grande'),
       (9, 'Nastrel Alimentos Ltda - Unidade Volmiter', 'FRIG', 55, '09.009.009/0009-09', '9009', 'MT', 'Rondonópolis')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor,
                                  utiliza_selo_fiscal, travar_fat_valor_divergente, imprime_frete_nota, percentual_base)
VALUES (38501, 0, 2, 2, 0, 0, 1, 0), (9, 0, 2, 2, 0, 0, 1, 0) ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (38501, 3850), (9, 9100)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, ativa, descricao, operacao, serie, especie,
                                        gera_doc_sem_validade_fiscal, vencimento_nota)
VALUES (38501, 1, 'Venda de carnes - formulário contínuo', 'V', '1', 'NF', 0, 'V');
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, impressao_vencimento_fat)
VALUES (38501, 'Carteira Campo Grande', 'CA', 'V');
INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf) VALUES (38501, 'Campo Grande', 'MS'), (38502, 'Rondonópolis', 'MT');
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade)
VALUES (38501, 1, 'Casa de Carnes Pantanal', 'J'), (38502, 1, 'Representante Campo Grande', 'R'),
       (38503, 1, 'Supermercado Serra da Petrovina', 'J');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, nome_cliente, endereco, numero,
                               bairro, cep, cgc, inscricao_estadual, tipo_pessoa, uf, codigo_cidade, cidade, fone)
VALUES (38501, 38501, 'Casa de Carnes Pantanal Ltda', 'Pantanal', 'Casa de Carnes Pantanal Ltda',
        'Rua 14 de Julho', '3850', 'Centro', '79002-385', '38501001000185', '28.385.001-0', 'J', 'MS', 38501,
        'Campo Grande', '(67) 3321-3850'),
       (38503, 38503, 'Supermercado Serra da Petrovina Ltda', 'Petrovina', 'Supermercado Serra da Petrovina',
        'Avenida Lions Internacional', '900', 'Vila Aurora', '78740-385', '38503003000185', '13.385.003-0', 'J', 'MT',
        38502, 'Rondonópolis', '(66) 3421-3853');
INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, id_tipo_comissao, nome_fantasia)
VALUES (38501, 38502, 1, 'Rep. Campo Grande');
INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, classificacao_fiscal, codigo_ncm)
VALUES (38501, 'C', '0201.30.00', '02013000'), (38502, 'D', '0202.30.00', '02023000');
INSERT INTO kaldo_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo) VALUES (38501, 'C1');
-- Fourteen cuts, the last seven frozen.
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, tipo_frete,
                               id_classificacao_fiscal, sequencial_grupo_icms, codigo_unidade_medida, peso_embalagem)
SELECT 38500 + g, (3850 + g)::text,
       (ARRAY['Alcatra', 'Contrafilé', 'Picanha', 'Maminha', 'Fraldinha', 'Cupim', 'Acém', 'Paleta', 'Músculo',
              'Costela', 'Patinho', 'Coxão mole', 'Coxão duro', 'Lagarto'])[g] ||
       CASE WHEN g <= 7 THEN ' bovino resfriado' ELSE ' bovino congelado' END,
       'C', CASE WHEN g <= 7 THEN 38501 ELSE 38502 END, 38501, 'KG', 0.5
  FROM generate_series(1, 14) g;
INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, nome)
VALUES ('MOTORISTA_385', 38501, 'Aparecido Gonçalves da Rosa') ON CONFLICT DO NOTHING;

INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, numero_lacre, distribuir,
                                codigo_motorista)
VALUES (38501, 38501, timestamp '2025-01-20', timestamp '2025-01-20', 'F', '3850123', 'N', 38501),
       (38502, 9, timestamp '2025-01-21', timestamp '2025-01-21', 'F', '9100123', 'N', 38501);
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
                              codigo_representante, id_especie_cobranca, sequencial_categoria_pedido, situacao,
                              ordem_carregamento)
VALUES (38501, 9385, 38501, 38501, 38501, 38501, 38501, 38501, 'F', 1),
       (38502, 9386, 38502, 9, 38503, 38501, 38501, 38501, 'F', 1),
       (38503, 9387, 38502, 9, 38503, 38501, 38501, 38501, 'F', 2);
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, sequencial_romaneio,
                                  codigo_empresa, codigo_cliente, sequencial_categoria_pedido, origem, situacao,
                                  valor_total, total_produtos, base_icms, imposto_icms, frete, aliquota_frete, serie,
                                  especie, data_emissao, data_saida, tipo_frete, quantidade_volumes, especie_volumes,
                                  marca, peso_bruto, peso_liquido)
VALUES (38501, 3851, 38501, 38501, 38501, 38501, 38501, 'R', 'G', 14820.00, 14700.00, 14820.00, 1778.40, 120.00, 12,
        '1', 'NF', timestamp '2025-01-20', timestamp '2025-01-20', 'C', 140, 'CAIXAS', 'PANTANAL', 1450.0, 1400.0),
       (38502, 9101, 38502, 38502, 9, 38503, 38501, 'R', 'G', 1960.00, 1960.00, 1960.00, 235.20, 0, 0, '1', 'NF',
        timestamp '2025-01-21', timestamp '2025-01-21', 'C', 20, 'CAIXAS', 'VOLMITER', 205.0, 200.0),
       (38503, 9102, 38503, 38502, 9, 38503, 38501, 'R', 'G', 1050.00, 1050.00, 1050.00, 126.00, 0, 0, '1', 'NF',
        timestamp '2025-01-21', timestamp '2025-01-21', 'C', 10, 'CAIXAS', 'VOLMITER', 107.0, 105.0);
-- The long note: fourteen products of 100 kg at 10,50 a kg; thirteen discounts.
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, peso)
SELECT 38500 + g, 38501, 38500 + g, 4, 10.50, 100.0 FROM generate_series(1, 14) g;
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, peso)
VALUES (38521, 38502, 38501, 8, 9.80, 200.0), (38522, 38503, 38508, 4, 10.00, 105.0);
INSERT INTO kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso, lote)
SELECT 38500 + g, 38500 + g, 100.0, concat('385L', g) FROM generate_series(1, 14) g;
INSERT INTO kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso, lote)
VALUES (38521, 38521, 200.0, '910A'), (38522, 38522, 105.0, '910B');
INSERT INTO kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
SELECT 38500 + g, 38501, 'DC', 0.5, -7.35 FROM generate_series(1, 13) g;
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, id_especie_cobranca,
                                      codigo_cliente, data_emissao, data_vencimento)
VALUES (38501, '3851-1', 4940.00, 38501, 38501, timestamp '2025-01-20', timestamp '2025-02-19'),
       (38502, '3851-2', 4940.00, 38501, 38501, timestamp '2025-01-20', timestamp '2025-03-21'),
       (38503, '3851-3', 4940.00, 38501, 38501, timestamp '2025-01-20', timestamp '2025-04-20'),
       (38504, '9101-1', 1960.00, 38501, 38503, timestamp '2025-01-21', timestamp '2025-02-20'),
       (38505, '9102-1', 525.00, 38501, 38503, timestamp '2025-01-21', timestamp '2025-02-20'),
       (38506, '9102-2', 525.00, 38501, 38503, timestamp '2025-01-21', timestamp '2025-03-22');
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
                                                     sequencial_pedido, titulo_adiantamento)
VALUES (38501, 38501, 38501, 0), (38502, 38501, 38501, 0), (38503, 38501, 38501, 0), (38504, 38502, 38502, 0),
       (38505, 38503, 38503, 0), (38506, 38503, 38503, 0);
INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)
VALUES (38501, 38501, 1, 1, 5101, 14820.00, 12, 1778.40, 'Tributação integral'),
       (38502, 38502, 1, 1, 5101, 1960.00, 12, 235.20, 'Tributação integral'),
       (38503, 38503, 1, 1, 5101, 1050.00, 12, 126.00, 'Tributação integral');
