-- Demo of the XML source dialog and the version-2 mapping screen ("--company
-- 1730 --tela dados-xml"): company 1730 (MT, CNPJ 33444555000166) takes from
-- its XML server (127.0.0.1:8099, group "grupo1730", user "usuario1730"
-- here; tools/run points them at the demo's fake server and its login, the
-- password in the installation's setting Software\Kaldo\XmlDb\Senha,
-- Empresa1730) the NF-e 3.10 of key 41231098765432000110550020000045671000045670
-- (database/demo/arquivos/nfe_310_xml_v2.xml: three items with ICMS00, SN101
-- and ICMS40, an order in xPed, two volumes, two instalments), and the CT-e
-- 2.00 database/demo/arquivos/cte_200_xml_v2.xml (two components, its invoice,
-- three paper notes and two NF-e carried) from a file or folder. The NF-e's
-- issuer is supplier 173001; the CT-e's is supplier and carrier 173002 with a
-- plan of three instalments (33.33/33.33/33.34 %, the first approved) used
-- with the freight category 173002. Today's divergences of two imports for
-- the report. Keys 1730, 173001-173099.
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, codigo_pais, id_pais) VALUES
  (1730, 'Cerealista Demonstração XML Versão 2', '33444555000166', 'MT', 'Cuiabá', 55, 55);
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 1730);
INSERT INTO kaldo_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, edoc_delimitador,
                                  identificacao_ambiente_nfe)
VALUES (1730, '127.0.0.1', '8099', 'grupo1730', 'usuario1730', '|', 2);

INSERT INTO kaldo_ven.entidade (id_entidade, nome, cpf_cnpj, uf, ativa) VALUES
  (173001, 'Moinho Serra Azul S.A.', '98765432000110', 'PR', 1),
  (173002, 'Transportes Vale do Iguaçu Ltda', '55444333000122', 'PR', 1);
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, natureza_estabelecimento) VALUES
  (173001, 173001, 'Moinho Serra Azul S.A.', '98765432000110', 'PR', 1),
  (173002, 173002, 'Transportes Vale do Iguaçu Ltda', '55444333000122', 'PR', 3);
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, id_transp_parametros_regras,
                                      criterio_aprovacao_parcelas)
VALUES (173002, 173002, 'Transportes Vale do Iguaçu Ltda', 1730, 'S');
INSERT INTO kaldo_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, numero,
                                                  percentual, dias_vencimento)
VALUES (173001, 1730, 1, 33.33, 30), (173002, 1730, 2, 33.33, 60), (173003, 1730, 3, 33.34, 90);
UPDATE kaldo.config_kaldo SET utiliza_fechamento_fin_frete = 1;

INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
                                              devolucao, imprime_nota_devolucao, frete)
VALUES (173001, 'Compra de Insumos XML 3.10', 'S', 0, 0, 0),
       (173002, 'Frete sobre Compras XML 2.00', 'N', 0, 0, 1);

-- The authority's codes and today's divergences of two imports.
INSERT INTO kaldo_mat.divergencias_sefaz (codigo_retorno_sefaz, descricao_sefaz) VALUES
  (173001, 'Valor do ICMS da NF-e diverge do informado'),
  (173002, 'CFOP da NF-e não confere com a operação');
INSERT INTO kaldo_mat.divergencia_xml (id_divergencia_xml, codigo_empresa, chave_nfe, codigo_retorno_sefaz,
                                      data_importacao, usuario_importacao)
VALUES (173001, 1730, '41231098765432000110550020000045671000045670', 173001, LOCALTIMESTAMP(0), 'KALDO_DEMO'),
       (173002, 1730, '41231098765432000110550020000045671000045670', 173002, LOCALTIMESTAMP(0), 'KALDO_DEMO');
