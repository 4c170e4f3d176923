-- The first-version XML import's save in the demo of company 1691 (see
-- empresa_1691_importacao_xml_v1.sql): the issuer's note 455, mapped and
-- saved once, with its bolt item of direct application split between the two
-- orders whose requisitions charge 600 and 400 to two commitments (60 % and
-- 40 % of its value), its second item, its delivered orders and its two titles;
-- for the next import, the order of 400 of the same material, the producer's
-- note the demo CT-e's sender lists (NFP 1/77 of 19/01/2012, 250,00) and the
-- carrier's plan of 30/30/30 % at 30, 60 and 90 days under the freight
-- category 169102 (related documents on). Keys 169101-169199.
INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao) VALUES
  (169101, 'Manutenção de máquinas'), (169102, 'Manutenção de instalações');
INSERT INTO kaldo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (169101, 'Galpão de armazenagem');
INSERT INTO kaldo_mat.solicitacao_compra (id_solicitacao_compra, tipo, codigo_empenho, codigo_objeto_custo, codigo_almoxarifado,
                                          id_item_compra)
VALUES (169101, 2, 169101, NULL, 169101, 169101), (169102, 2, 169102, 169101, 169101, 169103);
INSERT INTO kaldo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa,
    codigo_fornecedor, data_emissao, valor_total, direta, enviada, aprovado, previsao_entrega, codigo_indice)
VALUES (2012, 169103, '2012/169103', 1691, 169101, '2012-01-07', 400, 0, 1, 'S', '2012-01-30', 169101);
INSERT INTO kaldo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade,
    quantidade_recebida, valor_unitario, valor_total, aprovado, tipo_aplicacao, codigo_unidade_medida)
VALUES (169103, 2012, 169103, 169101, 16, 0, 25, 400, 1, 'A', 'KG');
INSERT INTO kaldo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES (169101, 169101), (169102, 169101), (169103, 169102);
INSERT INTO kaldo_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilograma'), ('PC', 'Peça'), ('UN', 'Unidade')
ON CONFLICT (codigo_unidade_medida) DO NOTHING;

-- The note as the save wrote it: goods 100,00 less 2,00 of discount and 5,00 of freight on the bolts,
-- 30,00 of washers; the titles due by date, numbered 455-1 and 455-2.
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_fornecedor, codigo_empresa, nota_entrada, serie, especie,
    data_emissao, data_entrada, data_livro, despesas_acessorias, valor_total, descontos, total_produtos, conferida, valor_ipi,
    frete, situacao, valor_transferido, sequencial_categoria_entrada, usuario, tipo_frete, origem, uf, complemento,
    valor_servico, codigo_indice, importada, chave_acesso_nfe)
VALUES (169101, 169101, 1691, '455', '1', 'NFe', '2012-01-12', '2012-01-16', '2012-01-16', 0, 138, 2, 130, 'N', 5, 5, 'A', 0,
        169101, 'KALDO_DEMO', 'C', 'M', 'SP', 0, 0, 1, 1, '35120133444555000166550010000004551000004551');
INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
    quantidade, quantidade_und, quantidade_conversao, codigo_unidade_medida, unidade_entrada, valor_unitario,
    valor_unitario_item, valor_mercadoria, valor_total, valor_desconto_item, valor_frete, aplicacao_direta,
    codigo_natureza_operacao, codigo_situacao_tributaria, situacao_tributaria_icms, situacao_tributaria_ipi,
    situacao_tributaria_pis, situacao_tributaria_cofins, icms, aliquota_icms_nfe, valor_icms_nfe, base_calculo_icms,
    credita_icms, ipi, valor_ipi, valor_ipi_nfe, aliquota_ipi_nfe, base_calculo_ipi, credita_ipi, liberado_valor_icms_nfe,
    liberado_valor_ipi_nfe, liberado_valor_pis_nfe, liberado_valor_cofins_nfe, liberado_valor_iss)
VALUES (169101, 169101, 169101, 169101, 24, 24, 2, 'KG', 'KG', 100.0 / 24, 50, 98, 98, 2, 5, 1, 1102, '000', 0, 0, 50, 50,
        18, 18, 18, 100, 1, 5, 0, 5, 5, 100, 1, 1, 1, 1, 1, 1),
       (169102, 169101, 169102, 169101, 10, 10, 10, 'PC', 'PC', 3, 3, 30, 30, 0, 0, 0, 1403, '060', 60, 3, 70, 70,
        0, 0, 0, 31.5, 0, 0, 0, 0, 0, 30, 0, 1, 1, 1, 1, 1);
INSERT INTO kaldo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
    codigo_almoxarifado, codigo_objeto_custo, codigo_empenho, valor)
VALUES (169101, 169101, 169101, 169101, NULL, 169101, 61.80), (169102, 169101, 169101, 169101, 169101, 169102, 41.20);
INSERT INTO kaldo_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
VALUES (169101, 2012, 169101), (169101, 2012, 169103);
INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, data_emissao, data_vencimento_original,
    data_vencimento, valor, numero_titulo, multa, mora_diaria, desconto, valor_pago, origem, abatimento, despesas,
    codigo_empresa, codigo_indice, numero_titulo_banco, desconto_diario, sequencial_nota_entrada, juros_multa, juros_mora,
    codigo_empresa_local)
VALUES (169101, 169101, '2012-01-16', '2012-02-12', '2012-02-12', 69, '455-1', 0, 0, 0, 0, 'M', 0, 0, 1691, 1, '.', 0, 169101,
        0, 0, 1691),
       (169102, 169101, '2012-01-16', '2012-03-12', '2012-03-12', 69, '455-2', 0, 0, 0, 0, 'M', 0, 0, 1691, 1, '.', 0, 169101,
        0, 0, 1691);

-- The producer's note of the CT-e's sender, and the freight category and carrier plan of the next CT-e.
INSERT INTO kaldo_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, uf, data_emissao, especie, serie, numero_nota_fiscal_produtor,
    valor_total)
VALUES (169101, 'SP', '2012-01-19 00:00:00', 'NFP', '1', 77, 250);
INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada, devolucao, frete,
    relacionar_documentos)
VALUES (169102, 'Fretes por XML (primeira versão)', 'N', 0, 1, 1);
INSERT INTO kaldo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, codigo_natureza_operacao_para)
VALUES (169102, 6353, 2353);
INSERT INTO kaldo_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada,
    material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi,
    cst_pis_cofins, aliquota_pis, aliquota_cofins)
VALUES (169102, 169102, 'FRETE', 169103, 'UN', 90, 12, 49, 0, 50, 1.65, 7.6);
UPDATE kaldo.config_kaldo SET utiliza_fechamento_fin_frete = 1;
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, id_transp_parametros_regras,
                                      criterio_aprovacao_parcelas)
VALUES (169101, 169102, 'Transportes Serra Verde Ltda', 1691, 'S');
INSERT INTO kaldo_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, numero,
                                                  percentual, dias_vencimento)
VALUES (169101, 1691, 1, 30, 30), (169102, 1691, 2, 30, 60), (169103, 1691, 3, 30, 90);
