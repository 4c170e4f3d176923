-- Demo of the lines and document panels of the version-3 XML mapping screen
-- (company 1590, "--tela importacao-xml-v3:database/demo/arquivos/nfe_400_xml_v3.xml"):
-- the DE-PARA memories of categories 159001 (purchases) and 159002 (freight)
-- map the NF-e's CFOP 6102 (a sale from SP to MT) to 2102, its ICMS, IPI and PIS/COFINS situations,
-- and its items A-10 and B-20 to the materials 159101 (bought in boxes of 12)
-- and 159102; the CT-e's freight goes to material 159103. One category per
-- document panel: 159003 demands purchase orders, 159004 a devolution bulletin
-- (with the new financial rule from 2024-01-01), 159005 an expense contract,
-- 159006 a cattle order. The issuer is also customer 159101 with an open
-- bulletin; a cattle order of farmer 159101; contract 159101 (its instalments
-- would be open advances the screen asks about, so the demo has none); today's key-check divergences of company 1590. Keys 159101-159199.
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao, tipo_natureza, operacao)
VALUES (1102, 'Compra para comercialização', 'DE', 'E'), (2102, 'Compra para comercialização fora do estado', 'FE', 'E'),
       (2353, 'Frete fora do estado', 'FE', 'E')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao)
VALUES ('000', 'Tributada integralmente'), ('090', 'Outras')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, operacao)
VALUES ('00', 'Entrada com recuperação de crédito', 1, 'E'), ('03', 'Entrada não tributada', 2, 'E')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, operacao)
VALUES ('50', 'Com direito a crédito', 1, 'E'), ('70', 'Sem direito a crédito', 2, 'E')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.unidade_medida (codigo_unidade_medida, descricao)
VALUES ('CX', 'Caixa'), ('UN', 'Unidade'), ('SV', 'Serviço')
ON CONFLICT DO NOTHING;
UPDATE kaldo_fis.empresa SET aliq_pis_nao_cumulativo = 1.65, aliq_cofins_nao_cumulativo = 7.6,
                             aliq_pis_cumulativo = 0.65, aliq_cofins_cumulativo = 3
 WHERE codigo_empresa = 1590;

INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, aplicacao_direta)
VALUES (159101, 'Parafuso sextavado 1/4', 'UN', 'D', 0), (159102, 'Arruela lisa 1/4', 'UN', 'D', 0),
       (159103, 'Frete sobre compras', 'SV', 'D', 0);
INSERT INTO kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator)
VALUES (159101, 'CX', 12), (159101, 'UN', 1), (159102, 'UN', 1), (159103, 'SV', 1);
INSERT INTO kaldo_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)
VALUES (159101, 136001, 'A-10'), (159102, 136001, 'B-20');
INSERT INTO kaldo_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada,
    material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi,
    cst_pis_cofins, aliquota_pis, aliquota_cofins)
VALUES (159101, 159002, 'FRETE', 159103, 'SV', 90, 12, NULL, 0, 70, 0, 0);

INSERT INTO kaldo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de,
    codigo_natureza_operacao_para)
VALUES (159001, 6102, 2102), (159003, 6102, 2102), (159004, 6102, 2102), (159005, 6102, 2102), (159006, 6102, 2102),
       (159002, 6353, 2353);
INSERT INTO kaldo_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para)
VALUES (159001, '000', '000'), (159001, '101', '090'), (159002, '90', '090');
INSERT INTO kaldo_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de,
    codigo_situacao_ipi_para)
VALUES (159001, '050', '00'), (159001, '053', '03'), (159002, '053', '03');
INSERT INTO kaldo_mat.depara_st_pis_cofins (sequencial_categoria_entrada, codigo_st_pis_cofins_de,
    codigo_st_pis_cofins_para)
VALUES (159001, '01', '50'), (159001, '07', '70');

-- A category per document panel.
INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
    id_modelo_documento_efd, devolucao, frete, obrigatorio_ordem_compra, solicitar_boletim_ocorrencia, contrato_despesa,
    exige_ordem_compra_animais)
VALUES (159003, 'Compra com Ordem de Compra XML', 'S', 136055, 0, 0, 1, 0, 0, 0),
       (159004, 'Devolução de Cliente XML', 'S', 136055, 0, 0, 0, 1, 0, 0),
       (159005, 'Despesa de Contrato XML', 'N', 136055, 0, 0, 0, 0, 1, 0),
       (159006, 'Compra de Gado XML', 'S', 136055, 0, 0, 0, 1, 0, 1);
UPDATE kaldo.config_kaldo SET inicio_nova_dev_financeira = '2024-01-01';

-- The issuer as a customer, with an open devolution bulletin of its order.
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, cgc_matriz)
VALUES (159101, 136001, 'Fornecedora de Embalagens Ltda', '12345678000195', '12345678000195');
INSERT INTO kaldo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente) VALUES (159101, 1590, 159101);
INSERT INTO kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, nota_entrada,
    gera_recepcao_fisica, data_ocorrencia)
VALUES (159101, 159101, 'P', 0, 1, '2024-01-10');
INSERT INTO kaldo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_pedido, quantidade)
VALUES (159101, 159101, 2);

-- A cattle order of a farmer and his property.
INSERT INTO kaldo_pec.pecuarista (id_pecuarista, id_entidade) VALUES (159101, 136001);
INSERT INTO kaldo_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, uf)
VALUES (159101, 'Fazenda Boa Vista', 136001, 'MT');
INSERT INTO kaldo_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, sequencial_propriedade, valor_total,
    id_pecuarista, data_emissao)
VALUES (159101, 1590, 159101, 48750.5, 159101, '2024-01-08');

-- An expense contract of the supplier.
INSERT INTO kaldo_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (159101, 'Prestação de serviços', 'DP');
INSERT INTO kaldo_fin.contrato (id_contrato, descricao, id_tipo_contrato, codigo_fornecedor, valor)
VALUES (159101, 'Manutenção das câmaras frias', 159101, 136001, 2050);

-- Today's divergences of the key checks.
INSERT INTO kaldo_mat.divergencias_sefaz (codigo_retorno_sefaz, descricao_sefaz)
VALUES (101, 'Cancelamento de NF-e homologado'), (217, 'NF-e não consta na base de dados da SEFAZ')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.divergencia_xml (id_divergencia_xml, codigo_empresa, chave_nfe, data_importacao,
    usuario_importacao, codigo_retorno_sefaz)
VALUES (159101, 1590, '35240112345678000195550010000001231000000011', CURRENT_DATE, 'KALDO_DEMO', 217),
       (159102, 1590, '35240112345678000195550010000001241000000012', CURRENT_DATE, 'KALDO_DEMO', 101);
