-- Demo of the NF-e text of the other note kinds, on the companies of the
-- NF-e text demo (load after it): stand-alone notes 33201 (complementing
-- 33001) and 33202 (a cattle-purchase return), supplier return 33203, customer
-- returns 33304 (company 330, of 33002), 33305 and 33309 (no carrier: it lands
-- in the missing-notes dialog), supply note 33306, milk note 33307 and
-- settlement note 33308. The same notes as the tests' fixture outras.sql.
UPDATE kaldo_mat.nota_saida SET chave_acesso_nfe = '35261233033033000133550010000031011000330013' WHERE sequencial_nota_saida = 33001;
INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge) VALUES (3304, 'GOIÂNIA', 'GO', '5208707')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.cep (cep, codigo_cidade) VALUES ('74000-000', 3304), ('78890-100', 3303)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_doc_sem_validade_fiscal, calcula_icms_sobre_frete,
                                        categoria_serosa, nota_complemento)
VALUES (3302, 'Complemento de preço', 0, 0, 0, 1), (3303, 'Devolução de compra de gado', 0, 1, 0, 0),
       (3304, 'Devolução a fornecedor', 0, 0, 0, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_pec.propriedade_rural (id_propriedade_rural, endereco, numero, bairro, cidade, uf, cep, inscricao_produtor, telefone)
VALUES (3301, 'Estrada da Invernada', NULL, 'Zona Rural', 'Sorriso', 'MT', '78890-100', '13.777.666-5', '66 3331-0000')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero,
                                  bairro, cidade, uf, cep, fone)
VALUES (3301, 3307, ' Embalagens Goiás S.A. ', 'J', '33.301.000/0001-30', '10.333.444-5', 'Av. Anhanguera', '1500', 'Setor Central',
        'GOIÂNIA', 'GO', '74000-000', '(62) 3333-0101')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_ven.entidade (id_entidade, razao_social, nome, tipo_entidade, cpf_cnpj, codigo_pais, rg_inscricao, uf, cep, endereco, numero,
                                bairro, cidade, fone)
VALUES (3307, 'Embalagens Goiás S.A.', 'Embalagens Goiás S.A.', 'J', '33.301.000/0001-30', 105, '10.333.444-5', 'GO', '74000-000',
        'Av. Anhanguera', '1500', 'Setor Central', 'Goiânia', '(62) 3333-0101'),
       (3308, 'Maria Aparecida Souza', 'Maria Aparecida Souza', 'F', '330.708.000-08', 105, NULL, 'MT', '78890-000', 'Rua do Leite', NULL,
        'Centro', 'Sorriso', '66 99900-3308')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.material (codigo_material, nome) VALUES (33001, 'CAIXA DE PAPELÃO 60X40'), (33002, 'FITA ADESIVA' || chr(10) || 'MARROM')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, data_emissao, codigo_fornecedor,
                                    chave_acesso_nfe)
VALUES (33301, 33, 8801, '1', timestamp '2026-11-20', 3301, '52261133301000000130550010000088011000333010'),
       (33302, 33, 8802, 'U-2', timestamp '2026-11-25', NULL, NULL),
       (33303, 33, 8803, '1', timestamp '2026-11-10', NULL, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_pec.acerto (id_acerto, id_ordem_compra_gado, situacao, sequencial_nota_entrada, seq_nota_saida_devolucao,
                              seq_nota_entrada_devolucao)
VALUES (3301, NULL, 'F', 33303, 33202, 33302)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, serie, codigo_empresa, codigo_cliente, codigo_fornecedor,
                                  sequencial_categoria_pedido, sequencial_transportadora, id_propriedade_rural, sequencial_condicao_pagamento,
                                  id_nota_fiscal_referencia, data_emissao, data_saida, total_produtos, frete, desconto_valor,
                                  despesas_acessorias, valor_total_ipi, valor_total, tipo_frete, quantidade_volumes, especie_volumes, marca,
                                  peso_liquido, peso_bruto, placa_veiculo, uf_placa, observacoes, observacoes_corpo, observacoes_adicionais)
VALUES (33201, 33201, 3201, '1', 33, 3301, NULL, 3302, 3301, NULL, 3301, 33001, timestamp '2026-12-17', timestamp '2026-12-17',
        130.00, 20.00, NULL, NULL, NULL, 135.00, 'F', 1, 'Caixa', NULL, NULL, 10.5, 'abc-1d23', 'SP', NULL,
        ' Complemento de preço ', 'Conforme acordo' || chr(9) || 'comercial'),
       (33202, 33202, 3202, '1', 33, 3303, NULL, 3303, NULL, 3301, NULL, NULL, timestamp '2026-12-17', NULL,
        4800.00, 0, NULL, NULL, NULL, 4800.00, 'C', 2, 'Cabeça', NULL, 900, 950, NULL, NULL, NULL, NULL, NULL),
       (33203, 33203, 3203, '1', 33, NULL, 3301, 3304, NULL, NULL, NULL, NULL, timestamp '2026-12-17', timestamp '2026-12-18',
        1080.00, 0, NULL, NULL, NULL, 1080.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        'Devolução por avaria', NULL)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor)
VALUES (33201, 33201, 'V', 10.00), (33202, 33201, 'V', 5.50)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, sequencial_produto, descricao, quantidade, peso,
                                         valor_unitario, codigo_unidade_medida, codigo_natureza_operacao, desconto_valor,
                                         situacao_tributaria_icms, modalidade_icms, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe,
                                         reducao_base_icms, situacao_tributaria_pis, situacao_tributaria_cofins)
VALUES (33201, 33201, 3301, 'Complemento de preço' || chr(13) || chr(10) || 'picanha', 2, 20.5, 4.00, 'CX', 5101, 10, 0, 3, 82.00, 12,
        9.84, 0, 1, 1),
       (33202, 33201, NULL, 'Diferença de frete', 1, NULL, 48.00, NULL, 5101, 0, 41, NULL, NULL, NULL, NULL, NULL, 7, 7),
       (33203, 33202, NULL, 'Bovinos machos', 12, 5400, 400.00, 'CB', 5201, NULL, 41, NULL, NULL, NULL, NULL, NULL, 7, 7)
ON CONFLICT DO NOTHING;
UPDATE kaldo_ven.produto SET codigo_unidade_peso = 'KG', descricao = 'PICANHA BOVINA' WHERE sequencial_produto = 3301;
UPDATE kaldo_ven.produto SET descricao = 'FRALDINHA BOVINA' WHERE sequencial_produto = 3302;
INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao,
                                        base_calculo, aliquota, imposto_debitado, observacoes)
VALUES (33201, 33201, 1, 1, 5101, 82.00, 12, 9.84, NULL), (33202, 33202, 1, 2, 5201, 0, 0, 0, NULL),
       (33203, 33203, 1, 1, 5202, 600.00, 12, 72.00, NULL), (33204, 33203, 1, 1, 5411.1, 0, 0, 0, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, sequencial_nota_saida, codigo_empresa, codigo_cliente,
                                      valor, desconto, data_vencimento, data_vencimento_original, id_especie_cobranca,
                                      codigo_representante, codigo_indice)
VALUES (33201, '3201/1', 33201, 33, 3301, 135.00, 0, timestamp '2027-01-16', timestamp '2027-01-16', NULL, 3301, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
VALUES (33201, 33201, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, sequencial_transportadora, tipo_frete, placa_veiculo,
                                      uf_placa, quantidade_volume, especie_volume, peso_liquido, peso_bruto, codigo_natureza_operacao)
VALUES (3301, 33203, 3301, 'C', 'go-3 301', 'GO', 3, 'Volumes', 480.25, 500.5, 5202)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.entrada_nota_devolucao (id_nota_devolucao, sequencial_nota_entrada) VALUES (3301, 33301)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_pec.item_nota_devolucao (id_item_nota_devolucao, sequencial_nota_entrada, descricao, quantidade, valor_unitario, valor_total,
                                           codigo_unidade_medida, situacao_tributaria_icms, modalidade_icms, base_calculo_icms,
                                           aliquota_icms_nfe, valor_icms_nfe, reducao_base_icms, situacao_tributaria_pis,
                                           situacao_tributaria_cofins)
VALUES (33301, 33301, ' Bezerros' || chr(13) || chr(10) || 'desmamados ', 2, 300.00, 600.00, 'CB', 0, 3, 600.00, 12, 72.00, 0, 99, 99)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.item_nota_devolucao (id_item_nota_devolucao, sequencial_nota_entrada, codigo_material, codigo_natureza_operacao,
                                           codigo_unidade_digitada, quantidade, valor_unitario, situacao_tributaria_icms,
                                           reducao_base_icms, situacao_tributaria_pis, situacao_tributaria_cofins)
VALUES (33301, 33301, 33001, 5411.1, 'UN', 100, 4.50, 90, 0, 3, 3),
       (33302, 33301, 33002, 5411, 'RL', 10, 3.00, 90, 10, 99, 99)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao) VALUES (3201, 'Devolução de venda ao exterior'), (1411, 'Devolução com ST')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie, data_emissao, data_entrada,
                                    codigo_cliente, total_produtos, frete, descontos, valor_ipi, despesas_acessorias, valor_total,
                                    tipo_frete, especie_volumes, peso_liquido, peso_bruto, observacoes, observacoes_adicionais)
VALUES (33304, 33304, 330, 9304, '1', timestamp '2026-12-10', timestamp '2026-12-12', 3302, 500.00, NULL, NULL, NULL, NULL, 500.00,
        'C', 'Pallet', 100, 110, 'Retorno' || chr(10) || 'de exportação', 'Mercadoria recusada' || chr(13) || chr(10) || 'no destino'),
       (33305, 33305, 33, 9305, '1', timestamp '2026-12-11', timestamp '2026-12-11', 3301, 75.00, 5.00, 1.00, NULL, NULL, 92.50,
        'F', 'Caixa', 1.875, 2, NULL, NULL),
       (33309, 33309, 33, 9309, '1', timestamp '2026-12-12', timestamp '2026-12-12', 3301, 37.50, NULL, NULL, NULL, NULL, 37.50,
        'F', 'Caixa', 1, 1, NULL, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, serie, numero_documento, data_emissao)
VALUES (33304, 330, 0, '1', 9304, timestamp '2026-12-10'), (33305, 33, 0, '1', 9305, timestamp '2026-12-11')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, sequencial_transportadora, tipo_frete)
VALUES (3304, 33304, 3301, 'C'), (3305, 33305, 3301, 'F'), (3309, 33309, NULL, 'F')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
VALUES (3304, 3304, 33002), (3305, 3305, 33001), (3309, 3309, 33001)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, quantidade, peso,
                                              valor_unitario, codigo_natureza_operacao, situacao_tributaria_icms, reducao_base_icms,
                                              modalidade_icms_st, base_calculo_icms_st, aliquota_icms_st, valor_icms_st,
                                              situacao_tributaria_pis, situacao_tributaria_cofins)
VALUES (3304, 3304, 3301, 100, 100, 5.00, 3201, 41, NULL, NULL, NULL, NULL, NULL, 7, 7),
       (3305, 3305, 3302, 2, 2, 37.50, 1411, 60, 0, 4, 100.00, 18, 7.50, 99, 99)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao,
                                          base_calculo, aliquota, imposto_creditado)
VALUES (33304, 33304, 1, 1, 3201, 0, 0, 0),
       (33305, 33305, 1, 5, 1411, 100.00, 18, 7.50), (33314, 33309, 1, 1, 1202, 0, 0, 0), (33306, 33305, 3, 1, 1411, 75.00, 1.65, 1.24), (33307, 33305, 4, 1, 1411, 75.00, 7.6, 5.70)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, uf, cep)
VALUES (3302, 3308, 'Maria Aparecida Souza', 'F', '330.708.000-08', 'MT', '78890-000')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, id_modelo_documento_efd)
VALUES (3301, 'Compra de material', NULL), (3302, 'Entrada de leite', NULL)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome) VALUES (1101, 'Compra para industrialização', 'Compra para industrialização'),
       (1556, 'Compra de material de uso', 'Compra de material de uso')
ON CONFLICT DO NOTHING;
UPDATE kaldo_mat.natureza_operacao SET nome = descricao WHERE codigo_natureza_operacao IN (1101, 1556) AND nome IS NULL;
UPDATE kaldo_mat.material SET id_classificacao_fiscal = 3301 WHERE codigo_material = 33001;
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie, data_emissao, data_entrada,
                                    codigo_fornecedor, sequencial_categoria_entrada, sequencial_transportadora, placa_veiculo, uf_placa,
                                    id_propriedade_rural, total_produtos, frete, descontos, despesas_acessorias, valor_total, tipo_frete,
                                    especie_volumes, peso_liquido, peso_bruto, observacoes, observacoes_adicionais)
VALUES (33306, 33306, 33, 9306, '2', timestamp '2026-12-14', timestamp '2026-12-15', 3301, 3301, 3301, 'gox-1234', 'GO', NULL,
        480.00, 10.00, NULL, NULL, 508.60, 'F', 'Fardo', 50, 52.5, '  Entrega parcial' || chr(13) || chr(10) || 'do pedido 88 ', 'Pedido 88'),
       (33307, 33307, 33, 9307, '1', timestamp '2026-12-16', timestamp '2026-12-16', 3302, 3302, NULL, NULL, NULL, 3301,
        3256.14, NULL, NULL, NULL, 3256.14, 'C', NULL, NULL, NULL, NULL, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, detalhes, codigo_natureza_operacao,
                                    unidade_entrada, quantidade, quantidade_und, valor_unitario, valor_total, situacao_tributaria_icms,
                                    modalidade_icms, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, reducao_icms, aliquota_reducao_icms_st,
                                    base_calculo_icms_st, aliquota_icms_st, valor_icms_st, situacao_tributaria_ipi, valor_ipi_nfe,
                                    base_calculo_ipi, aliquota_ipi_nfe, situacao_tributaria_pis, situacao_tributaria_cofins)
VALUES (33306, 33306, 33001, NULL, 1556, 'UN', 200, 4, 1.50, 300.00, 0, 3, 300.00, 12, 36.00, 0, 0, NULL, NULL, NULL, 50, 18.60, 300.00, 6.2,
        7, 7),
       (33307, 33306, 33002, 'Fita adesiva marrom 48 mm', 1556, 'RL', 60, 2, 3.00, 180.00, 20, 3, 144.00, 12, NULL, 20, 10, 150.00, 18, 5.00,
        NULL, NULL, NULL, NULL, 1, 1)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao,
                                          base_calculo, aliquota, imposto_creditado)
VALUES (33308, 33306, 1, 1, 1556, 444.00, 12, 53.28), (33309, 33306, 2, 1, 1556, 300.00, 6.2, 18.60),
       (33310, 33307, 1, 1, 1101, 0, 0, 0), (33311, 33307, 1, 1, 1556, 0, 0, 0)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, bairro, cidade, cep, uf, fone, cnpj, inscricao_estadual)
VALUES (3301, 'Sítio Leiteiro', 'Linha 7, lote 12', 'Zona Rural', 'Sorriso', '78890-100', 'MT', NULL, '33.700.000/0001-70', '13.700.700-7')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_coop.leite (id_leite, descricao, descricao_faturamento, imprime_nota)
VALUES (1, 'Leite resfriado', 'LEITE CRU RESFRIADO TIPO A', 1), (2, 'Bonificação por sólidos', 'BONIFICAÇÃO SÓLIDOS TOTAIS', 1),
       (3, 'Desconto de frete', 'DESCONTO FRETE', 0)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_coop.recebimento_leite (id_recebimento_leite, sequencial_nota_entrada, data_recebimento)
VALUES (3301, 33307, timestamp '2026-12-01'), (3302, 33307, timestamp '2026-12-02')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_coop.item_recebimento (id_item_recebimento, id_recebimento_leite, id_leite, quantidade_convertida, preco_leite)
VALUES (3301, 3301, 1, 1000.4, 2.10), (3302, 3302, 1, 500, 2.10), (3303, 3302, 1, 0, 2.50), (3304, 3302, 3, 100, 0.05)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_coop.item_recebimento_composicao (id_item_recebimento_composicao, id_recebimento_leite, id_leite, quantidade, preco)
VALUES (3301, 3301, 2, 30.25, 0.30), (3302, 3302, 2, 20, 0.30)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_ven.entidade (id_entidade, razao_social, nome, tipo_entidade, cpf_cnpj, codigo_pais, uf, cep, endereco, bairro, cidade, fone)
VALUES (3309, 'José Pecuarista', ' José Pecuarista ', 'F', '330.909.000-09', 105, 'MT', '78890-000', 'Rua do Gado', 'Centro', 'SORRISO', NULL),
       (3310, 'Transportes Boiadeiros Ltda', 'Transportes Boiadeiros Ltda', 'J', '33.410.000/0001-10', 105, 'MT', NULL, NULL, NULL, NULL, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, tipo_pessoa, inscricao_estadual, endereco,
                                      numero, cidade, uf)
VALUES (3302, 3310, 'Transportes Boiadeiros Ltda', '33.410.000/0001-10', 'J', '13.410.410-1', 'Rod. BR-163', 'km 740', 'Sorriso', 'MT')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, uf, cep)
VALUES (3303, 3309, 'José Pecuarista', 'F', '330.909.000-09', 'MT', '78890-000')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_pec.pecuarista (id_pecuarista, id_entidade, possui_cnpj, cnpj, cpf_cnpj, destaca_funrural)
VALUES (3301, 3309, 0, NULL, '330.909.000-09', 1)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_pec.parametros (codigo_empresa, descricao_funrural, funrural_pessoa_fisica, sequencial_grupo_icms) VALUES (33, ' FUNRURAL ', 1.5, 3302)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, codigo_natureza_operacao, observacao)
VALUES (3303, 3302, 1101, 'ICMS diferido conforme RICMS/MT'), (3304, 3302, 1556, 'Não se aplica a esta nota')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_pec.propriedade_rural (id_propriedade_rural, endereco, numero, bairro, cidade, uf, cep, inscricao_produtor, telefone)
VALUES (3302, 'Fazenda Santa Fé', '10', NULL, 'Sorriso', 'MT', '78890-100', '13.555.444-3', '66 3331-5555')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (3303, '0102.29.90')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_pec.grupo_especie (id_grupo_especie, descricao, id_classificacao_fiscal) VALUES (3301, 'BOVINOS', 3303)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_pec.especie_gado (id_especie_gado, descricao, id_grupo_especie) VALUES (3301, 'BOI GORDO', 3301), (3302, 'VACA GORDA', 3301)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie, data_emissao, data_entrada,
                                    codigo_fornecedor, id_propriedade_rural, total_produtos, frete, descontos, valor_total, tipo_frete,
                                    peso_liquido, peso_bruto, observacoes, observacoes_adicionais, icms_rec_origem)
VALUES (33308, 33308, 33, 9308, '1', timestamp '2026-12-16', timestamp '2026-12-16', 3303, 3302, 4800.00, NULL, 50.00, 4900.00, 'C',
        NULL, NULL, NULL, 'Abate de 16/12' || chr(10) || 'lote 7', 0)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_pec.acerto (id_acerto, id_ordem_compra_gado, situacao, valor_funrural, valor_adiantamento, icms_origem)
VALUES (3302, 3301, 'F', 72.5, 1000.00, 150.00)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_pec.acerto_nota_fiscal (id_acerto, id_nota_fiscal) VALUES (3302, 33308)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, sequencial_transportadora) VALUES (3301, 3301, 3301)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, placa_caminhao, uf_placa, peso_liquido, peso_bruto)
VALUES (3301, 3301, NULL, NULL, 500, 1000), (3302, 3301, 'MTB-3302', 'MT', 4500, 9500.25)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.forma_pagamento (id_forma_pagamento, descricao, dias) VALUES (3301, 'A prazo', 30), (3302, 'À vista', 0)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, id_forma_pagamento, valor, data)
VALUES (3301, 3302, 3301, 2000.00, timestamp '2027-01-15'), (3302, 3302, 3301, 1850.50, timestamp '2026-12-30')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, quantidade, valor_unitario, valor_total,
                                         situacao_tributaria_icms, situacao_tributaria_pis, situacao_tributaria_cofins)
VALUES (33301, 33308, 3301, 12, 400.00, 4800.00, 41, 7, 7)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, uf, data_emissao, numero_nota_fiscal_produtor, id_ordem_compra_gado, sequencial_propriedade, id_entidade,
                                            valor_total, aliquota_icms)
VALUES (33301, 'MT', timestamp '2026-12-10', 101, 3301, 3302, 3309, 2400.00, 12), (33302, 'MT', timestamp '2026-12-12', 102, 3301, 3302, 3309,
        2400.00, 12)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal, id_especie_gado, quantidade)
VALUES (33301, 33301, 3301, 6), (33302, 33302, 3301, 6)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao,
                                          base_calculo, aliquota, imposto_creditado)
VALUES (33312, 33308, 1, 1, 1101, 0, 0, 0), (33313, 33308, 5, 1, 1101, 4800.00, 1.5, 72.00)
ON CONFLICT DO NOTHING;
