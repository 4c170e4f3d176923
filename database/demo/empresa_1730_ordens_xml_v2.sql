-- Demo of the version-2 screen's purchase orders, cost distribution and
-- related documents (company 1730 of empresa_1730_importacao_xml_v2.sql and
-- the files after it).
-- Orders: 2023/118, the one the demo NF-e 3.10 quotes in its first item's
-- xPed, is an ordinary order of supplier 173001 (a purchase process, the
-- flour and the corn meal, whose two items' requests charge 60/40 on the
-- commitments 173401 with cost object 173401 and 173402); 2024/123 (the one an
-- xPed "2024/00123" finds) is a direct order in US dollars (index 173401 at
-- 5,00) of the issuer's Ponta Grossa branch, supplier 173401, whose corn meal
-- item splits its own cost 60/40 the same way. Both are sent, approved and
-- open, so "Ordem de Compra" lists them for the NF-e's issuer.
-- From the first day of next month the orders an entry delivers are settled
-- at the note's closing, before it at once.
-- Category 173401 is a freight category relating documents, with the CT-e's
-- tax rules but no CT-e parameter, so both components of the demo CT-e 2.00
-- are mapped by hand; of the documents that CT-e carries, the NF-e key is an
-- incoming document of the company and the paper note of model 04 (42,
-- series 3) a producer note. Keys 173401-173499.
INSERT INTO kaldo_ven.entidade (id_entidade, nome, cpf_cnpj, uf, ativa) VALUES
  (173401, 'Moinho Serra Azul S.A. - Filial Ponta Grossa', '98765432000291', 'PR', 1),
  (173402, 'Sebastião Moreira', '45678912364', 'PR', 1);
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, cgc_matriz,
                                  natureza_estabelecimento)
VALUES (173401, 173401, 'Moinho Serra Azul S.A. - Filial Ponta Grossa', '98765432000291', 'PR', '98765432000110', 1);

INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao) VALUES
  (173401, 'Manutenção da moagem'), (173402, 'Consumo da fábrica');
INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES
  (173401, 1730, '173401', 'Manutenção da moagem'), (173402, 1730, '173402', 'Consumo da fábrica');
INSERT INTO kaldo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (173401, 'Linha de moagem número dois');

INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (173401, 'Dólar Comercial', 'US$');
INSERT INTO kaldo_fin.indice_valor (codigo_indice, data, valor) VALUES (173401, '2023-01-02', 5.00);

INSERT INTO kaldo_mat.processo_compra (ano_processo, numero_processo, descricao) VALUES
  (2023, 173401, 'Cotação de insumos de outubro');
INSERT INTO kaldo_mat.solicitacao_compra (id_solicitacao_compra, tipo, codigo_empenho, codigo_objeto_custo,
                                          codigo_almoxarifado, ano_processo, numero_processo, id_item_compra)
VALUES (173401, 2, 173401, 173401, 173101, 2023, 173401, 173402),
       (173402, 2, 173402, NULL, 173101, 2023, 173401, 173403),
       (173403, 1, NULL, NULL, 173101, 2023, 173401, 173401);
INSERT INTO kaldo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa,
    codigo_fornecedor, data_emissao, valor_total, direta, enviada, aprovado, ano_processo, numero_processo,
    previsao_entrega, codigo_indice)
VALUES (2023, 118, '2023/118', 1730, 173001, '2023-09-20', 300.00, 0, 1, 'S', 2023, 173401, '2023-10-10', NULL),
       (2024, 123, '2024/123', 1730, 173401, '2024-02-15', 100.00, 1, 1, 'S', NULL, NULL, '2024-03-01', 173401);
INSERT INTO kaldo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade,
    quantidade_recebida, valor_unitario, valor_total, aprovado, tipo_aplicacao, codigo_unidade_medida)
VALUES (173401, 2023, 118, 173101, 1000, 0, 0.10, 100.00, 1, 'E', 'KG'),
       (173402, 2023, 118, 173102, 30, 0, 4.00, 120.00, 1, 'A', 'KG'),
       (173403, 2023, 118, 173102, 20, 0, 4.00, 80.00, 1, 'A', 'KG'),
       (173404, 2024, 123, 173102, 25, 0, 4.00, 100.00, 1, 'A', 'KG');
INSERT INTO kaldo_mat.item_compra_custo (id_item_compra_custo, id_item_compra, codigo_empenho, codigo_objeto_custo, valor)
VALUES (173401, 173404, 173401, 173401, 60.00), (173402, 173404, 173402, NULL, 40.00);

UPDATE kaldo.config_kaldo SET inicio_baixa_oc_fechamento = date_trunc('month', LOCALTIMESTAMP(0)) + interval '1 month';

INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
                                              devolucao, imprime_nota_devolucao, frete, relacionar_documentos)
VALUES (173401, 'Frete com Documentos Relacionados XML', 'N', 0, 0, 1, 1);
INSERT INTO kaldo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de,
                                                codigo_natureza_operacao_para)
VALUES (173401, 6353, 2353);
INSERT INTO kaldo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
    uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, usuario_criacao, data_criacao)
VALUES (173401, 173401, 'PR', 'MT', 2353, '090', 12, 'KALDO_DEMO', '2024-01-01');
INSERT INTO kaldo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada,
    codigo_situacao_tributaria, aliquota, usuario_criacao, data_criacao)
VALUES (173401, 173401, '03', 0, 'KALDO_DEMO', '2024-01-01');
INSERT INTO kaldo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
    codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, usuario_criacao, data_criacao)
VALUES (173401, 173401, '50', 1.65, 7.6, 'KALDO_DEMO', '2024-01-01');

-- The NF-e the CT-e carries, as the company's received electronic document
-- (no incoming note yet: the demo's NF-e is entered by importing it).
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa, tipo_documento, emitente, especie, serie,
                                   numero_documento, chave_acesso, data_emissao, valor_total)
VALUES (173401, 'A', 1730, 0, 1, 'NFE', '2', 4567, '41231098765432000110550020000045671000045670',
        '2023-10-05 09:15:00', 400.50);
-- A second NF-e the CT-e carries, issued to another company of the installation: by its key it is no document of
-- company 1730, so the import relates it as not found ("I") with the key.
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa, tipo_documento, emitente, especie, serie,
                                   numero_documento, chave_acesso, data_emissao, valor_total)
VALUES (173402, 'A', 1, 0, 1, 'NFE', '1', 999, '51231011222333000144550010000009991000009994',
        '2023-10-04 10:00:00', 750.00);
INSERT INTO kaldo_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, uf, data_emissao, tipo_pessoa, cnpj_cpf, especie,
                                           serie, numero_nota_fiscal_produtor, id_entidade, valor_total)
VALUES (173401, 'PR', '2023-10-03', 'F', '45678912364', 'NFP', '3', 42, 173402, 500.00);
