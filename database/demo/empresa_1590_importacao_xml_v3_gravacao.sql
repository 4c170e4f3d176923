-- Demo of the version-3 XML import saved end to end (company 1590, "&Importar"
-- on "--tela importacao-xml-v3:database/demo/arquivos/nfe_400_xml_v3.xml" or
-- cte_300_xml_v3.xml, or from the incoming-invoice list): the materials of the
-- DE-PARA memories are kept in warehouse 159201, so the items pass the
-- warehouse check; the CT-e it complements is entered; the CT-e's origin and
-- destination cities, the states' authority codes and the freight CFOP's credit
-- base and type let its imported note be closed; purchase order 2024/159201
-- of the issuer waits for the NF-e's boxes of screws (choose it in the order
-- search: the import receives and settles it); sales order 159201 of the issuer
-- as customer was paid by card, and its open return bulletin, imported under
-- category 159004, makes the return a refund; the demo user's titles of
-- company 1590 are collected at company 1360. The cattle order, the carrier's
-- plan with its approved first instalment and the advances are those of the
-- screen's own demo; freight (category 159002) is a service, so the CT-e's
-- note holds its value as service value. Keys 159201-159299.
UPDATE kaldo_mat.categoria_nota_entrada SET servicos = 1 WHERE sequencial_categoria_entrada = 159002;
INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao)
VALUES (159201, 1590, 'Almoxarifado Central XML');
UPDATE kaldo_mat.material SET codigo_almoxarifado = 159201 WHERE codigo_material IN (159101, 159102, 159103);
INSERT INTO kaldo_mat.estoque (codigo_material, codigo_almoxarifado)
VALUES (159101, 159201), (159102, 159201), (159103, 159201);

-- The freight parameter's ICMS situation as it keeps it, a number, and its IPI situation: other entries.
INSERT INTO kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao) VALUES ('90', 'Outras (CT-e)')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, operacao)
VALUES ('49', 'Outras entradas', 3, 'E') ON CONFLICT DO NOTHING;
UPDATE kaldo_fis.situacao_tributaria_ipi SET operacao = 'E' WHERE codigo_situacao_ipi = '49' AND operacao IS NULL;
UPDATE kaldo_mat.parametro_import_xml_cte SET cst_ipi = 49 WHERE id_parametro_import_xml_cte = 159101;

-- The PIS/COFINS credit base and type the freight's entry CFOP allows.
INSERT INTO kaldo_fis.base_credito_pis_cofins (codigo_credito, descricao)
VALUES (3, 'Aquisição de serviços utilizados como insumo') ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES (3, 2353);
INSERT INTO kaldo_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Alíquota básica') ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES (1, 2353);

INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge)
VALUES (159201, 'São Paulo', 'SP', '3550308'), (159202, 'Cuiabá', 'MT', '5103403')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('SP', 'São Paulo', 35), ('MT', 'Mato Grosso', 51)
ON CONFLICT (uf) DO NOTHING;
UPDATE kaldo_mat.estado SET codigo_orgao_sefaz = 35 WHERE uf = 'SP' AND codigo_orgao_sefaz IS NULL;
UPDATE kaldo_mat.estado SET codigo_orgao_sefaz = 51 WHERE uf = 'MT' AND codigo_orgao_sefaz IS NULL;

-- The CT-e that the demo's CT-e complements, entered and closed.
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
    especie, data_emissao, data_entrada, valor_total, situacao, sequencial_categoria_entrada, chave_acesso_nfe,
    id_modelo_documento_efd)
VALUES (159201, 1590, 136001, '9', '1', 'CTe', '2023-12-18', '2023-12-19', 350, 'F', 159002,
        '35231299888777000166570010000000091000000090', 136057);

-- The situations of the purchases under orders (category 159003); the IPI of goods bought for resale
-- is not credited.
INSERT INTO kaldo_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para)
VALUES (159003, '000', '000'), (159003, '101', '090');
INSERT INTO kaldo_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de,
    codigo_situacao_ipi_para)
VALUES (159003, '050', '49'), (159003, '053', '49');
INSERT INTO kaldo_mat.depara_st_pis_cofins (sequencial_categoria_entrada, codigo_st_pis_cofins_de,
    codigo_st_pis_cofins_para)
VALUES (159003, '01', '50'), (159003, '07', '70');

-- Ten boxes of twelve screws ordered at 50,00 a box.
INSERT INTO kaldo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, codigo_fornecedor,
                                    data_emissao, valor_total, enviada, aprovado)
VALUES (2024, 159201, '2024/159201', 1590, 136001, '2024-01-05', 500.00, 1, 'S');
INSERT INTO kaldo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade,
                                   valor_total, aprovado, valor_unitario, quantidade_recebida)
VALUES (159201, 2024, 159201, 159101, 120, 500.00, 1, 4.1667, 0);

-- The card sale returned by the bulletin.
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo, descricao) VALUES (159201, 'CT', 'Cartão de crédito');
INSERT INTO kaldo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, id_especie_cobranca)
VALUES (159201, 1590, 159101, 159201);
INSERT INTO kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, nota_entrada,
    gera_recepcao_fisica, data_ocorrencia)
VALUES (159201, 159201, 'P', 0, 1, '2024-01-12');
INSERT INTO kaldo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_pedido, quantidade)
VALUES (159201, 159201, 1);

INSERT INTO kaldo_fin.parametro_local_cobranca (codigo_empresa, usuario, codigo_empresa_local)
VALUES (1590, 'KALDO_DEMO', 1360);
