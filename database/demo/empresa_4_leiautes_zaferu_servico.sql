-- Demo data of the first family of outgoing-invoice layouts: a note of the
-- Zaferu plant (company 4) with three items, a discount and two titles, and
-- two stand-alone service invoices for the service-invoice layout. Dates lie
-- before the invoicing screen's searches.

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais, cgc, sif, uf, cidade)
VALUES (4, 'Nastrel Alimentos Ltda - Unidade Zaferu', 'FRIG', 55, '44.400.400/0004-44', '4404', 'MT', 'Várzea Grande')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor,
                                  utiliza_selo_fiscal, travar_fat_valor_divergente, imprime_frete_nota, percentual_base)
VALUES (4, 0, 2, 2, 0, 0, 1, 0) ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (4, 15230)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, ativa, descricao, operacao, serie, especie,
                                        gera_doc_sem_validade_fiscal, vencimento_nota)
VALUES (37001, 1, 'Venda de carnes', 'V', '1', 'NF', 0, 'V');
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, impressao_vencimento_fat)
VALUES (37001, 'Carteira Zaferu', 'CA', 'V');
INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf) VALUES (37001, 'Várzea Grande', 'MT');
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade)
VALUES (37001, 1, 'Frigorífico Boa Mesa', 'J'), (37002, 1, 'Representante Zaferu', 'R'),
       (37003, 1, 'Granja Santa Rita', 'J');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, nome_cliente, endereco, numero,
                               bairro, cep, cgc, inscricao_estadual, tipo_pessoa, uf, codigo_cidade, cidade, fone)
VALUES (37001, 37001, 'Frigorífico Boa Mesa Ltda', 'Boa Mesa', 'Frigorífico Boa Mesa Ltda', 'Avenida Couto Magalhães',
        '3700', 'Centro', '78110-000', '37001001000137', '13.370.001-0', 'J', 'MT', 37001, 'Várzea Grande',
        '(65) 3688-3700'),
       (37003, 37003, 'Granja Santa Rita Ltda', 'Santa Rita', 'Granja Santa Rita', 'Estrada da Guarita, km 8',
        's/n', 'Rural', '78150-000', '37003003000137', '13.370.003-0', 'J', 'MT', 37001, 'Várzea Grande',
        '(65) 3688-3703');
INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, id_tipo_comissao, nome_fantasia)
VALUES (37001, 37002, 1, 'Rep. Zaferu');
INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, classificacao_fiscal, codigo_ncm)
VALUES (37001, 'A', '0201.20.10', '02012010'), (37002, 'B', '0206.29.90', '02062990');
INSERT INTO kaldo_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo) VALUES (37001, 'Z1');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, tipo_frete,
                               id_classificacao_fiscal, sequencial_grupo_icms, codigo_unidade_medida, peso_embalagem)
VALUES (37001, '3701', 'Dianteiro bovino resfriado', 'C', 37001, 37001, 'KG', 0.5),
       (37002, '3702', 'Traseiro bovino resfriado', 'C', 37001, 37001, 'KG', 0.5),
       (37003, '3703', 'Miúdos bovinos congelados', 'C', 37002, 37001, 'KG', 0.5);

INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, numero_lacre, distribuir)
VALUES (37001, 4, timestamp '2025-01-14', timestamp '2025-01-14', 'F', '3700123', 'N');
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
                              codigo_representante, id_especie_cobranca, sequencial_categoria_pedido, situacao,
                              ordem_carregamento)
VALUES (37001, 9370, 37001, 4, 37001, 37001, 37001, 37001, 'F', 1);
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, sequencial_romaneio,
                                  codigo_empresa, codigo_cliente, sequencial_categoria_pedido, origem, situacao,
                                  valor_total, total_produtos, base_icms, imposto_icms, serie, especie, data_emissao,
                                  data_saida, tipo_frete, quantidade_volumes, especie_volumes, marca, peso_bruto,
                                  peso_liquido)
VALUES (37001, 15231, 37001, 37001, 4, 37001, 37001, 'R', 'G', 5836.00, 5836.00, 5836.00, 700.32, '1', 'NF',
        timestamp '2025-01-14', timestamp '2025-01-14', 'C', 42, 'CAIXAS', 'ZAFERU', 642.0, 621.0);
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, peso)
VALUES (37001, 37001, 37001, 12, 9.80, 280.0), (37002, 37001, 37002, 14, 11.20, 301.0),
       (37003, 37001, 37003, 16, 4.50, 40.0);
INSERT INTO kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso, lote)
VALUES (37001, 37001, 280.0, '3701A'), (37002, 37002, 301.0, '3702A'), (37003, 37003, 40.0, '3703A');
INSERT INTO kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
VALUES (37001, 37001, 'DC', 1.5, -88.85);
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, id_especie_cobranca,
                                      codigo_cliente, data_emissao, data_vencimento)
VALUES (37001, '15231-1', 2918.00, 37001, 37001, timestamp '2025-01-14', timestamp '2025-02-11'),
       (37002, '15231-2', 2918.00, 37001, 37001, timestamp '2025-01-14', timestamp '2025-03-11');
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
                                                     sequencial_pedido, titulo_adiantamento)
VALUES (37001, 37001, 37001, 0), (37002, 37001, 37001, 0);
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao)
SELECT 5101, 'Venda de produção do estabelecimento'
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.natureza_operacao WHERE codigo_natureza_operacao = 5101);
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao)
SELECT 5933, 'Prestação de serviço tributado pelo ISSQN'
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.natureza_operacao WHERE codigo_natureza_operacao = 5933);
INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)
VALUES (37001, 37001, 1, 1, 5101, 5836.00, 12, 700.32, 'Base reduzida');

-- Two stand-alone service invoices of company 4 with their documents and ISS rows.
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao) VALUES (37001, 'D'), (37002, 'D');
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, origem, situacao,
                                  data_emissao, valor_total, observacoes_corpo, id_nota_fiscal)
VALUES (37002, 701, 4, 37003, 'M', 'G', timestamp '2025-01-15', 1850.00,
        'Serviço de abate e desossa sob encomenda' || chr(13) || chr(10) || 'Contrato 37/2025', 37001),
       (37003, 702, 4, 37003, 'M', 'G', timestamp '2025-01-16', 420.00, NULL, 37002);
INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, sequencial_produto,
                                         descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total)
VALUES (37001, 37002, 3701, 'Abate de bovinos', 'UN', 25, NULL, 60.00, 1500.00),
       (37002, 37002, 3702, 'Desossa e embalagem a vácuo', 'KG', NULL, 1750.0, 0.20, 350.00),
       (37003, 37003, 3703, 'Armazenagem em câmara fria (diária por tonelada)', 'UN', 14, NULL, 30.00, 420.00);
INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
VALUES (37002, 37002, 11, 1, 5933, 1850.00, 5, 92.50), (37003, 37003, 11, 1, 5933, 420.00, 5, 21.00);
