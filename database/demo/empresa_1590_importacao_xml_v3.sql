-- Demo of the version-3 XML mapping screen ("--company 1590 --tela
-- importacao-xml-v3:database/demo/arquivos/nfe_400_xml_v3.xml", or
-- cte_300_xml_v3.xml): company 1590 (MT) receives from the issuer
-- 12345678000195 (entity and supplier 136001 of the incoming-invoice demo) the
-- NF-e 123 (two items, ICMS00 and SN101, three instalments, two volumes) and the
-- CT-e 45 (its invoice, an NF-e of a closed incoming note of company 1590 and a
-- complemented CT-e never entered). The issuer is also a carrier with a plan of
-- three instalments (33.33/33.33/33.34 %, the first approved); the supplier has
-- no open advance in company 1590, so the screen opens without asking about
-- them. Entry categories 159001
-- (purchases) and 159002 (freight), with incoming tax rules at several
-- priorities for the viewer. Keys 1590, 159001-159099.
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, codigo_pais, id_pais) VALUES
  (1590, 'Frigorífico Demonstração Importação XML', '11222333000181', 'MT', 'Cuiabá', 55, 55);
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 1590);

UPDATE kaldo.config_kaldo SET utiliza_fechamento_fin_frete = 1;
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, id_transp_parametros_regras,
                                      criterio_aprovacao_parcelas)
VALUES (159001, 136001, 'Fornecedora de Embalagens Ltda', 1590, 'S');
INSERT INTO kaldo_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, numero,
                                                  percentual, dias_vencimento)
VALUES (159001, 1590, 1, 33.33, 30), (159002, 1590, 2, 33.33, 60), (159003, 1590, 3, 33.34, 90);

INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
                                              id_modelo_documento_efd, devolucao, imprime_nota_devolucao, frete)
VALUES (159001, 'Compra de Mercadorias XML', 'S', 136055, 0, 0, 0),
       (159002, 'Frete sobre Compras XML', 'N', 136057, 0, 0, 1);

-- ICMS rules from SP to MT: everything given (1), nature only (5), nothing given (8).
INSERT INTO kaldo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
    uf_destino, natureza_estabelecimento, enquadramento_estabelecimento, data_inicial, codigo_natureza_operacao,
    codigo_situacao_tributaria, aliquota, aliquota_reducao, usuario_criacao, data_criacao, difal_forma_calculo)
VALUES (159001, 159001, 'SP', 'MT', 2, 2, '2024-01-01', 2102, '000', 12, NULL, 'KALDO_DEMO', '2024-01-01', 'D'),
       (159002, 159001, 'SP', 'MT', 2, NULL, '2024-01-01', 2102, '020', 12, 33.33, 'KALDO_DEMO', '2024-01-01', NULL),
       (159003, 159001, 'SP', 'MT', NULL, NULL, NULL, 2102, '090', 7, NULL, 'KALDO_DEMO', '2024-01-01', NULL);
INSERT INTO kaldo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade,
    codigo_situacao_tributaria, aliquota, usuario_criacao, data_criacao, credita_ipi)
VALUES (159001, 159001, 136001, '00', 5, 'KALDO_DEMO', '2024-01-01', 1),
       (159002, 159001, NULL, '03', 0, 'KALDO_DEMO', '2024-01-01', 0);
INSERT INTO kaldo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
    enquadramento_estabelecimento, id_entidade, codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria,
    aliquota_pis, aliquota_cofins, usuario_criacao, data_criacao)
VALUES (159001, 159001, 1, 136001, '01', '101', '50', 1.65, 7.6, 'KALDO_DEMO', '2024-01-01'),
       (159002, 159001, NULL, NULL, '01', '101', '70', 0, 0, 'KALDO_DEMO', '2024-01-01');

-- The closed note the CT-e carried.
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
    especie, data_emissao, data_entrada, valor_total, situacao, sequencial_categoria_entrada, chave_acesso_nfe,
    id_modelo_documento_efd)
VALUES (159001, 1590, 136001, '777', '1', 'NFe', '2023-12-20', '2023-12-22', 5000, 'F', 159001,
        '35231211222333000181550010000007771000007770', 136055);

