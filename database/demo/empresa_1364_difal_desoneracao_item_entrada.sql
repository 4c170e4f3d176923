-- Demo of the incoming item editor's automatic taxes, ICMS relief and DIFAL
-- (company 1364 of SP, after empresa_1364_editor_item_entrada.sql):
--   the automatic incoming taxes in force from the start of the year (when no
--   start is configured yet) with the rules of category 136902 "Compra
--   Interestadual" from PR: ICMS (CFOP 2102, CST 000, 12 %, origin 12 and
--   internal 18) and PIS/COFINS for every item, IPI only for the steel sheet's
--   classification 136901, so the screw of classification 136902 finds no
--   IPI rule;
--   note 136903, a purchase from the supplier 136901 of PR: the steel sheet
--   with the DIFAL of 1000.00 at 18 % inside and 12 % from PR (6 %, 60.00,
--   "DIF (+)" ticked by the company's parameter) and its split on the tab
--   "DIFAL", and the screw to leave the material on;
--   the relief by method "METODO_M": the company demands the ICMS benefit and
--   holds it for CST 020, with the adjustment code SP40090001 of the
--   categories 136901 and 136902; note 136901 is a return from the SUFRAMA
--   customer 136901 (AM, registration valid for a year), note 136902 a return
--   from the public body 136902, each with 7 % relieved on 1000.00 (the return
--   category has the special regime, so its relief rate can be typed).
-- Keys 136901-136999.
UPDATE kaldo.config_kaldo SET calculo_faturamento = 'METODO_M',
       inicio_imposto_entrada_auto = COALESCE(inicio_imposto_entrada_auto, date_trunc('year', LOCALTIMESTAMP(0)));
UPDATE kaldo_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 1364;
UPDATE kaldo_mat.parametro_materiais SET marcar_auto_nota_entrada_difal = 1 WHERE codigo_empresa = 1364;
INSERT INTO kaldo_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio)
VALUES (1364, '020', 'SP810001')
ON CONFLICT (codigo_empresa, codigo_situacao_tributaria) DO NOTHING;

INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, descricao, operacao, tipo_natureza)
SELECT 1202, 'DEVOLUCAO DE VENDA', 'Devolução de venda de produção do estabelecimento', 'E', 'DE'
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.natureza_operacao WHERE codigo_natureza_operacao = 1202);
INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
            id_modelo_documento_efd, devolucao, imprime_nota_devolucao, frete, importacao, controle_patrimonial,
            operacao_controle_patrimonial, utiliza_quantidade_caixa, possui_regime_especial)
VALUES (136901, 'Devolução de Venda', 'S', 136055, 1, 0, 0, 0, 0, NULL, 0, 1),
       (136902, 'Compra Interestadual', 'S', 136055, 0, 0, 0, 0, 0, NULL, 0, 0);
INSERT INTO kaldo_mat.categoria_ajustes_efd (id_categoria_ajustes_efd, sequencial_categoria_entrada, uf, finalidade, codigo_ajuste)
VALUES (136901, 136901, 'SP', 'ID', 'SP40090001'), (136902, 136902, 'SP', 'ID', 'SP40090001');

INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, codigo_classificacao)
VALUES (136901, '72085100', '7208'), (136902, '73181500', '7318');
INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade, id_classificacao_fiscal)
VALUES (136901, 'Chapa de Aço 2mm', 'UN', 'N', 136901), (136902, 'Parafuso Sextavado M10', 'UN', 'N', 136902);
INSERT INTO kaldo_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES (136901, 136601, 1), (136902, 136601, 1);

-- The supplier from PR and the two customers returning goods.
INSERT INTO kaldo_ven.entidade (id_entidade, nome, tipo_entidade) VALUES
  (136901, 'Metalúrgica Paranaense Ltda', 'J'), (136902, 'Distribuidora Amazonas Ltda', 'J'),
  (136903, 'Prefeitura Municipal de Campinas', 'J');
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, uf)
VALUES (136901, 136901, 'Metalúrgica Paranaense Ltda', 'J', '13690100000101', 'PR');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf, suframa, data_validade_suframa, orgao_publico)
VALUES (136901, 136902, 'Distribuidora Amazonas Ltda', '13690200000102', 'AM', '200100140',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '365 days', 0),
       (136902, 136903, 'Prefeitura Municipal de Campinas', '13690300000103', 'SP', NULL, NULL, 1);

-- The rules of the interstate purchase.
INSERT INTO kaldo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino,
            codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, aliquota_diferencial, credita_icms,
            credita_icms_st, credita_diferencial_aliquota, aliquota_origem, aliquota_icms_interno, difal_forma_calculo)
VALUES (136901, 136902, 'PR', 'SP', 2102, '000', 12, 0, 6, 1, 0, 1, 12, 18, 'U');
INSERT INTO kaldo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_classificacao_fiscal,
            codigo_situacao_tributaria, aliquota, credita_ipi)
VALUES (136901, 136902, 136901, '49', 0, 0);
INSERT INTO kaldo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
            codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, credita_pis,
            credita_cofins)
VALUES (136901, 136902, 1, 1, '50', 1.65, 7.6, 1, 1);

INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, codigo_cliente, sequencial_categoria_entrada, id_modelo_documento_efd, situacao,
            origem, conferida, valor_total, total_produtos, descontos, despesas_acessorias, frete, valor_ipi, substituicao_icms,
            valor_servico, senha, codigo_indice, tipo_frete, importada, tipo_documentos_relacionados, rateio_manual, voucher,
            voucher_utilizado)
SELECT n.chave, 1364, n.numero, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
       n.fornecedor, n.cliente, n.categoria, 136055, 'A', 'M', 'N', n.valor, n.valor, 0, 0, 0, 0, 0, 0, n.chave - 136000, 1, 'C',
       0, 'NE', 0, 0, 0
  FROM (VALUES (136901, 3901, NULL, 136901, 136901, 1000.00), (136902, 3902, NULL, 136902, 136901, 1000.00),
               (136903, 3903, 136901, NULL, 136902, 1100.00)) n(chave, numero, fornecedor, cliente, categoria, valor);
INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
            quantidade, quantidade_und, quantidade_conversao, codigo_unidade_medida, unidade_entrada, valor_unitario_item,
            valor_unitario, valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria,
            situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, icms, ipi, credita_icms, credita_ipi,
            credita_pis, credita_cofins, valor_ipi, valor_frete, codigo_base_credito, codigo_tipo_credito, base_calculo_icms,
            valor_icms_nfe, aliquota_desoneracao, valor_desoneracao, motivo_desoneracao_icms, id_parametro_imp_ent_icms,
            id_parametro_imp_ent_ipi, id_parametro_imp_ent_piscofins, diferencial_aliquota, aliquota_icms_interno,
            aliquota_estado_origem, credita_diferencial_aliquota, libera_base_dif_aliquota, base_diferencial_aliquota,
            valor_diferencial_aliquota, forma_calculo_difal, difal_base_icms_destino, difal_aliquota_icms_destino,
            difal_valor_icms_destino, difal_aliquota_reducao_destino, difal_percentual_partilha, difal_percentual_pobreza,
            difal_valor_combate_pobreza, difal_valor_icms_inicio, difal_aliquota_interestadual)
VALUES (136901, 136901, 136901, 136601, 10, 10, 10, 'UN', 'UN', 100.00, 100.00, 1000.00, 1000.00, 1202, '040', '49', '70', '70',
        0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1000.00, 0, 7, 70.00, 7, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL, NULL, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (136902, 136902, 136901, 136601, 10, 10, 10, 'UN', 'UN', 100.00, 100.00, 1000.00, 1000.00, 1202, '040', '49', '70', '70',
        0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1000.00, 0, 7, 70.00, 8, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL, NULL, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (136903, 136903, 136901, 136601, 10, 10, 10, 'UN', 'UN', 100.00, 100.00, 1000.00, 1000.00, 2102, '000', '49', '50', '50',
        12, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1000.00, 120.00, 0, 0, NULL, 136901, 136901, 136901, 6, 18, 12, 1, 0, 1000.00, 60.00, 'U',
        1000.00, 18, 60.00, 0, 100, 0, 0, 0.00, 12),
       (136904, 136903, 136902, 136601, 100, 100, 100, 'UN', 'UN', 1.00, 1.00, 100.00, 100.00, 2102, '000', '49', '50', '50',
        12, 0, 1, 0, 1, 1, 0, 0, 1, 1, 100.00, 12.00, 0, 0, NULL, 136901, NULL, 136901, 6, 18, 12, 1, 0, 100.00, 6.00, 'U',
        NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
