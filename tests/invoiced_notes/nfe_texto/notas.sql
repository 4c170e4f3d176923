-- Three outgoing invoices for the NF-e text: 33101 of company 33 (a "J"
-- customer with a delivery place, ICMS 00 and 60, IPI kept, two titles with
-- an index factor, a carrier with CNPJ, freight and public-body remarks),
-- 33102 of company 330 (a foreign customer with a delivery place, ICMS 41, no PIS nor COFINS
-- situation, no carrier, no titles, weights hidden) and 33103 of company 331
-- ("AGRI": a rural property, an item by weight in two batches).
INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge)
VALUES (3301, 'SÃO JOSÉ DO RIO PRETO', 'SP', '3549805'), (3302, 'CUIABÁ', 'MT', '5103403'), (3303, 'SORRISO', 'MT', '5107925');
INSERT INTO kaldo_fin.cep (cep, codigo_cidade)
VALUES ('15015-000', 3301), ('15090-100', 3301), ('78005-000', 3302), ('78890-000', 3303), ('78899-999', 3303);
INSERT INTO kaldo_mat.estado (uf, codigo_regiao_uf, nome) VALUES ('SP', 3, 'São Paulo'), ('MT', 5, 'Mato Grosso');
INSERT INTO kaldo_fis.pais (codigo_pais, nome, codigo_bacen, descricao) VALUES (105, 'Brasil', 1058, 'Brasil'), (249, 'Estados Unidos', 2496, 'Estados Unidos');
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao)
VALUES (5101, 'Venda de produção'), (5405, 'Venda com ST'), (7101, 'Exportação');
INSERT INTO kaldo.config_kaldo (recupera_ipi) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM kaldo.config_kaldo);
UPDATE kaldo.config_kaldo SET recupera_ipi = 1, tabela_pauta = 3301;

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, nome_fantasia, ramo_atividade, cgc, uf, cidade, tipo_pessoa,
                               inscricao_estadual, inscricao_municipal, cnae, endereco, numero, bairro, cep, fone, sif)
VALUES (33, 'Frigorífico Rio Preto Ltda', 'Frigo Rio Preto', 'FRIG', '33.033.033/0001-33', 'SP', 'São José do Rio Preto', 'J',
        '330.330.330.110', '12345', '1011201', 'Av. dos Frigoríficos', '3300', 'Distrito Industrial', '15015-000', '(17) 3233-3300', '3300'),
       (330, 'Frigorífico Cuiabá Exportação Ltda', NULL, 'FRIG', '33.033.033/0002-14', 'MT', 'Cuiabá', 'J',
        '13.330.330-1', NULL, '1011201', 'Rodovia BR-364', NULL, 'Zona Rural', '78005-000', '65 3330-3300', NULL),
       (331, 'Agro Sorriso Ltda', 'Agro Sorriso', 'AGRI', '33.033.033/0003-03', 'MT', 'Sorriso', 'J',
        '13.331.331-0', NULL, NULL, 'Av. Blumenau', '331', 'Centro', '78890-000', '66 3331-3310', NULL);
INSERT INTO kaldo_ven.nfe_produtor_planta (cnpj, nome_produtor) VALUES ('33033033000133', NULL);
INSERT INTO kaldo_ven.parametros (codigo_empresa, identificacao_ambiente_nfe, tipo_emissor, versao_xml_nfe, formato_impressao_danfe,
                                  versao_processo_emissao_nfe, exibe_valor_frete_nfe, exibe_peso_nfe_saida, casa_decimal_peso_nfe,
                                  imprime_icms_frete_nota, utiliza_selo_fiscal)
VALUES (33, 2, 2, '4.00', 1, 'kaldo 1.0', 1, 1, 2, 1, 0),
       (330, 2, 2, NULL, NULL, NULL, 0, 0, 3, 0, 0),
       (331, 2, 2, '4.00', 1, 'kaldo 1.0', 1, 1, 3, 0, 0);

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_doc_sem_validade_fiscal, valida_suframa,
                                        calcula_icms_sobre_frete, categoria_serosa)
VALUES (3301, 'Venda', 0, 1, 0, 0);
INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido, destino, observacao)
VALUES (3301, 3301, 3301, 3, 'ICMS retido por substituição conforme RICMS/SP.'), (3302, 3301, 3301, 5, 'Não se aplica');
INSERT INTO kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, descricao, tipo_condicao) VALUES (3301, '28/56 dias', 1);

INSERT INTO kaldo_ven.entidade (id_entidade, razao_social, tipo_entidade, cpf_cnpj, codigo_pais, endereco, numero, bairro, cidade, uf)
VALUES (3301, 'Açougue D''Oeste Ltda', 'C', '33.101.000/0001-01', 105, 'Rua Bernardino de Campos', '1010', 'Boa Vista',
        'São José do Rio Preto', 'SP'),
       (3302, 'Prime Meats Inc.', 'C', NULL, 249, '100 Ocean Drive', NULL, NULL, 'Miami', 'EX'),
       (3303, 'João Batista da Silva', 'C', '331.033.010-33', 105, 'Rua das Palmeiras', '45', 'Centro', 'Sorriso', 'MT'),
       (3304, 'Transportes Rápidos Ltda', 'J', '33.404.000/0001-04', 105, NULL, NULL, NULL, NULL, NULL),
       (3305, 'Fazenda Boa Vista', 'P', NULL, 105, NULL, NULL, NULL, NULL, NULL),
       (3306, 'Representante SP', 'R', NULL, 105, NULL, NULL, NULL, NULL, NULL);
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, tipo_pessoa, uf, cidade, endereco, numero, bairro,
                               cep, fone, inscricao_estadual, suframa, data_validade_suframa)
VALUES (3301, 3301, 'Açougue D''Oeste Ltda', '33.101.000/0001-01', 'J', 'SP', 'São José do Rio Preto', 'Rua Bernardino de Campos',
        '1010', 'Boa Vista', '15090-100', '17988776655', '647.123.456.119', '200123456', timestamp '2027-06-30'),
       (3302, 3302, 'Prime Meats Inc.', NULL, 'E', 'EX', 'Miami', '100 Ocean Drive', NULL, NULL, NULL, '3055550100', NULL, NULL, NULL),
       (3303, 3303, 'João Batista da Silva', '331.033.010-33', 'F', 'MT', 'Sorriso', 'Rua das Palmeiras', '45', 'Centro',
        '78890-000', '6633311234', NULL, NULL, NULL);
INSERT INTO kaldo_agr.propriedade_rural (id_propriedade_rural, id_entidade, nome, inscricao_estadual, endereco, cidade, uf, cep, fone)
VALUES (3301, 3305, 'Fazenda Boa Vista', '13.999.888-7', 'Rodovia MT-242, km 30', 'SORRISO', 'MT', '78899-999', '66 99911-2233');
INSERT INTO kaldo_fin.local_entrega (sequencial_local_entrega, descricao, endereco, numero, bairro, cidade, cep, uf)
VALUES (3301, 'Filial Centro', ' Rua Siqueira Campos ', ' 500 ', 'Centro', 'SÃO JOSÉ DO RIO PRETO', '15015-000', 'SP'),
       (3302, 'Cold store', 'Port of Miami Terminal', NULL, NULL, 'Miami', NULL, NULL);
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, tipo_pessoa, inscricao_estadual,
                                      endereco, numero, cidade, uf)
VALUES (3301, 3304, ' Transportes Rápidos Ltda ', '33.404.000/0001-04', 'J', '330.440.550.112', 'Rua do Porto', '12', 'São José do Rio Preto', 'SP');
INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, nome) VALUES ('MOTORISTA3301', 3301, 'José Motorista');
INSERT INTO kaldo_fin.tipo_comissao (id_tipo_comissao, composicao) VALUES (3301, 'V'), (3302, 'R');
INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, id_tipo_comissao) VALUES (3301, 3306, 3301), (3302, 3306, 3302);
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, impressao_vencimento_fat) VALUES (3301, 'Boleto', 'O');
INSERT INTO kaldo_fin.indice_valor (codigo_indice, data, valor) VALUES (3301, timestamp '2026-12-01', 1.1);

INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo, uf_placa, numero_lacre, codigo_motorista, nome_motorista)
VALUES (3301, 33, 'abc-1d23', 'SP', 'L3301', 3301, NULL), (3302, 330, 'MTX 3302', 'MT', NULL, NULL, 'Pedro'),
       (3303, 331, 'AGR-3303', 'MT', 'L3303', NULL, 'Ana');
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente, ordem_carregamento,
                              sequencial_local_entrega, sequencial_condicao_pagamento, venda_orgao_publico)
VALUES (3301, 9101, 3301, 33, 3301, 1, 3301, 3301, 1), (3302, 9102, 3302, 330, 3302, 2, 3302, NULL, 0),
       (3303, 9103, 3303, 331, 3303, 3, NULL, NULL, 0);
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, serie, codigo_empresa, codigo_cliente, sequencial_pedido,
                                  sequencial_romaneio, sequencial_categoria_pedido, sequencial_transportadora, id_propriedade_rural,
                                  data_emissao, data_saida, total_produtos, frete, aliquota_frete, desconto_valor, despesas_acessorias,
                                  valor_ipi, valor_total_ipi, valor_total, tipo_frete, quantidade_volumes, especie_volumes, marca, peso_liquido,
                                  peso_bruto, observacoes, observacoes_corpo, observacoes_adicionais)
VALUES (33101, 33101, 3101, '1', 33, 3301, 3301, 3301, 3301, 3301, NULL, timestamp '2026-12-15', timestamp '2026-12-16',
        1350.00, 150.00, 12, 10.00, 5.00, 50.00, 50.00, 1545.00, 'F', 12, 'Caixa', ' Rio Preto ', 1234.567, 1300.2,
        'Nota conforme pedido' || chr(13) || chr(10) || 'de compra', 'Manter refrigerado', 'Contrato 77/2026'),
       (33102, 33102, 3102, '2', 330, 3302, 3302, 3302, 3301, NULL, NULL, timestamp '2026-12-15', NULL,
        2000.00, 0, NULL, NULL, NULL, NULL, NULL, 2000.00, 'C', 40, 'Pallet', NULL, 9000, 9400, NULL, NULL, NULL),
       (33103, 33103, 3103, '1', 331, 3303, 3303, 3303, 3301, NULL, 3301, timestamp '2026-12-15', timestamp '2026-12-15',
        60001.00, 0, NULL, NULL, NULL, NULL, NULL, 60001.00, 'C', 2, 'Saco', NULL, 100.005, 101, NULL, NULL, NULL);
INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (3301, '0201.30.00'), (3302, '1005.90');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, descricao_exportacao, codigo_unidade_medida,
                               id_classificacao_fiscal, sequencial_grupo_icms)
VALUES (3301, ' 1001 ', 'PICANHA BOVINA RESFRIADA', 'CHILLED BEEF RUMP CAP', 'KG', 3301, 3301),
       (3302, '1002', 'FRALDINHA "ESPECIAL"', 'FLANK STEAK', 'KG', 3301, 3301),
       (3303, '2001', 'MILHO EM GRÃO', 'CORN', 'SC', 3302, 3302);
INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (3301, 3302, 40.00);
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
                                          valor_unitario, desconto, codigo_natureza_operacao, codigo_unidade_medida, tipo_unidade_medida,
                                          situacao_tributaria_icms, modalidade_icms, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe,
                                          modalidade_icms_st, base_calculo_icms_st, aliquota_icms_st, valor_icms_st,
                                          situacao_tributaria_ipi, valor_ipi_nfe, base_calculo_ipi, aliquota_ipi_nfe,
                                          situacao_tributaria_pis, base_calculo_pis, aliquota_percentual_pis, valor_pis_nfe,
                                          situacao_tributaria_cofins, base_calculo_cofins, aliquota_percentual_cofins, valor_cofins_nfe)
VALUES (33101, 33101, 3301, 20.5, 20.5, 40.00, NULL, 5101, 'KG', 'P', 0, 3, 820.00, 12, 98.40, NULL, NULL, NULL, NULL,
        50, 41.00, 820.00, 5, 1, 820.00, 1.65, 13.53, 1, 820.00, 7.6, 62.32),
       (33102, 33101, 3302, 14, 14, 37.50, NULL, 5405, 'KG', 'P', 60, NULL, NULL, NULL, NULL, 4, 600.00, 18, 27.00,
        52, NULL, NULL, NULL, 1, 525.00, 1.65, 8.66, 1, 525.00, 7.6, 39.90),
       (33103, 33102, 3301, 400, 400, 5.00, NULL, 7101, 'KG', 'P', 41, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (33104, 33103, 3303, 10, 600.01, 100.00, NULL, 5101, NULL, 'P', 41, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        NULL, NULL, NULL, NULL, 7, NULL, NULL, NULL, 7, NULL, NULL, NULL);
INSERT INTO kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso, lote)
VALUES (33101, 33104, 400.005, 'L-A'), (33102, 33104, 200.005, 'L-B');
INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao,
                                        base_calculo, aliquota, imposto_debitado, observacoes)
VALUES (33101, 33101, 1, 1, 5101, 820.00, 12, 98.40, 'Produção própria'), (33102, 33101, 3, 1, 5101, 1345.00, 1.65, 22.19, NULL),
       (33103, 33101, 4, 1, 5101, 1345.00, 7.6, 102.22, NULL), (33104, 33102, 1, 2, 7101, 0, 0, 0, NULL),
       (33105, 33103, 1, 2, 5101, 0, 0, 0, NULL);
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, sequencial_nota_saida, codigo_empresa, codigo_cliente,
                                      valor, desconto, data_vencimento, data_vencimento_original, id_especie_cobranca,
                                      codigo_representante, codigo_indice)
VALUES (33101, '3101/1', 33101, 33, 3301, 700.00, 1, timestamp '2027-01-14', timestamp '2027-01-12', 3301, 3301, 3301),
       (33102, '3101/2', 33101, 33, 3301, 700.00, 1, timestamp '2027-02-11', timestamp '2027-02-09', 3301, 3301, 3301),
       (33103, '3101/3', 33101, 33, 3301, 145.00, 0, timestamp '2027-03-11', timestamp '2027-03-11', 3301, 3302, NULL);
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
VALUES (33101, NULL, 3301), (33102, 33101, 3301), (33103, 33101, 3301);

-- The notes' NF-e records, as the invoice run leaves them, for the conference DANFE.
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, serie, numero_documento, data_emissao, data_saida_entrada,
                                   id_entidade_dest, sequencial_transportadora, modalidade_frete, placa_veiculo, uf_placa,
                                   valor_base_icms, valor_icms, valor_base_st, valor_st, valor_produtos, valor_frete, valor_seguro,
                                   valor_desconto, valor_ipi, valor_outras, valor_total, quantidade_volumes, peso_liquido, peso_bruto,
                                   informacoes_complementares)
VALUES (33101, 33, 1, '1', 3101, timestamp '2026-12-15', timestamp '2026-12-16', 3301, 3301, 1, 'ABC-1D23', 'SP', 820.00, 98.40, 600.00,
        27.00, 1350.00, 150.00, 0, 10.00, 50.00, 5.00, 1545.00, 12, 1234.567, 1300.2, 'Romaneio: 3301. Nro pedido: 9101.'),
       (33102, 330, 1, '2', 3102, timestamp '2026-12-15', NULL, 3302, NULL, 0, 'MTX3302', 'MT', 0, 0, 0, 0, 2000.00, 0, 0, 0, 0, 0,
        2000.00, 40, 9000, 9400, 'País destino: Estados Unidos.'),
       (33103, 331, 0, '1', 3103, timestamp '2026-12-15', timestamp '2026-12-15', 3303, NULL, 0, NULL, NULL, 0, 0, 0, 0, 60001.00, 0, 0,
        0, 0, 0, 60001.00, 2, 100.005, 101, NULL);
INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm, cst_icms, cfop, unidade_medida,
                                 quantidade, valor_unitario, valor_total, base_icms, valor_icms, valor_ipi, perc_icms, perc_ipi)
VALUES (33101, 33101, 1, '1001', 'PICANHA BOVINA RESFRIADA (20,5)', '02013000', '000', '5101', 'KG', 20.5, 40.00, 820.00, 820.00, 98.40,
        41.00, 12, 5),
       (33102, 33101, 2, '1002', 'FRALDINHA ESPECIAL (14)', '02013000', '060', '5405', 'KG', 14, 37.50, 525.00, 0, 0, 0, 0, 0),
       (33103, 33102, 1, '1001', 'CHILLED BEEF RUMP CAP (400)', '02013000', '041', '7101', 'KG', 400, 5.00, 2000.00, 0, 0, 0, 0, 0),
       (33104, 33103, 1, '2001', 'MILHO EM GRÃO (10)', '10059000', '041', '5101', 'SC', 600.01, 100.00, 60001.00, 0, 0, 0, 0, 0);
INSERT INTO kaldo_nfe.nota_fiscal_duplicata (id_nota_fiscal, numero_fatura, vencimento, valor)
VALUES (33101, '3101/1', timestamp '2027-01-12', 769.23), (33101, '3101/2', timestamp '2027-02-09', 769.23);
