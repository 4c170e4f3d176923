-- The taxes tab of the detail screen's company 1364 (São Paulo): the entry
-- CFOPs inside the state, outside it and abroad, the tax types of the lines,
-- and the default observations of an exempt ICMS line (the company's own and
-- the general one). Keys 1364, 136401-136499.
-- The items' demo may hold some of these codes already (without their state
-- type): those rows take the values below, the others are added, so each
-- code stays one row.
WITH n (codigo, nome, descricao, tipo, operacao) AS (VALUES
  (1102, 'Compra para comercialização', 'COMPRA COMERC.', 'DE', 'E'),
  (1933, 'Aquisição de serviço tributado pelo ISSQN', 'AQUIS. SERVICO', 'DE', 'E'),
  (2102, 'Compra para comercialização (outro estado)', 'COMPRA COMERC. FE', 'FE', 'E'),
  (3102, 'Compra para comercialização (exterior)', 'COMPRA EXTERIOR', 'EI', 'E'),
  (5102, 'Venda de mercadoria', 'VENDA', 'DE', 'S')),
existentes AS (
  UPDATE kaldo_mat.natureza_operacao o
     SET nome = n.nome, descricao = n.descricao, tipo_natureza = n.tipo, operacao = n.operacao
    FROM n WHERE o.codigo_natureza_operacao = n.codigo
  RETURNING o.codigo_natureza_operacao)
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, descricao, tipo_natureza, operacao)
SELECT n.codigo, n.nome, n.descricao, n.tipo, n.operacao FROM n
 WHERE n.codigo NOT IN (SELECT codigo_natureza_operacao FROM existentes);
INSERT INTO kaldo_fis.tipo_imposto (codigo_tipo_imposto, descricao)
VALUES (1, 'ICMS'), (2, 'IPI'), (3, 'PIS'), (4, 'COFINS'), (11, 'ISS')
ON CONFLICT (codigo_tipo_imposto) DO NOTHING;
INSERT INTO kaldo_mat.observacao_imposto (sequencial_observacao_imposto, sequencial_natureza_operacao, codigo_tipo_imposto,
            codigo_tipo_tributacao, codigo_empresa, observacao) VALUES
  (136401, 1102, 1, 2, NULL, 'Isenção do ICMS conforme o regulamento'),
  (136402, 1102, 1, 2, 1364, 'Isenção do ICMS da empresa (art. 36 do regulamento)'),
  (136403, 1102, 2, 3, NULL, 'IPI de outras entradas');

-- Note 136308: two items (250.00 and 50.00, goods values 249.99 and 49.99)
-- whose shares of a 0.03 discount round to 0.02 and 0.00; the missing cent
-- goes to the larger item and to the highest of its two cost-object rows.
-- Items and rows sit in the items' demo warehouse 136601: the items tab
-- lists only items with a warehouse.
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, id_modelo_documento_efd, situacao, origem,
            conferida, valor_total, total_produtos, descontos, despesas_acessorias, frete, valor_ipi, substituicao_icms,
            valor_servico, senha, codigo_indice, tipo_frete, importada, tipo_documentos_relacionados, rateio_manual,
            voucher, voucher_utilizado)
VALUES (136308, 1364, 3008, '1', 'NF', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        136001, 136001, 136001, 'A', 'M', 'N', 299.97, 300.00, 0.03, 0, 0, 0, 0, 0, 308, 1, 'C', 0, 'NE', 0, 0, 0);
INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
            quantidade_und, valor_unitario, valor_total, valor_mercadoria, codigo_natureza_operacao, codigo_almoxarifado,
            icms, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, codigo_tipo_tributacao, tributacao_alterada_manual,
            nao_considera_desconto, desconto_nota, despesas_acessorias, acrescimo_nota, aplicacao_direta)
VALUES (136481, 136308, 136302, 125, 125, 2.00, 250.00, 249.99, 1102, 136601, 12, 250.00, 12, 30.00, 1, 0, 0, 0, 0, 0, 1),
       (136482, 136308, 136303, 10, 10, 5.00, 50.00, 49.99, 1102, 136601, 12, 50.00, 12, 6.00, 1, 0, 0, 0, 0, 0, 1);
INSERT INTO kaldo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
            codigo_almoxarifado, valor) VALUES
  (136481, 136308, 136302, 136601, 150.00), (136482, 136308, 136302, 136601, 100.00), (136483, 136308, 136303, 136601, 50.00);

-- The other taxes: Brazil (55) allows the types below, Uruguay (598) IRRF
-- only. IRRF (12) is withheld with a retention code, INSS (13) withheld at
-- a fixed 11 % with a cumulative base, CSLL (14) withheld without title
-- settings; type 8 is the substitution ICMS that stays out of the other
-- taxes of goods notes.
INSERT INTO kaldo_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES
  (8, 'ICMS Substituição'), (12, 'IRRF'), (13, 'INSS'), (14, 'CSLL')
ON CONFLICT (codigo_tipo_imposto) DO NOTHING;
UPDATE kaldo_fis.tipo_imposto SET entrada = 1 WHERE codigo_tipo_imposto IN (1, 2, 3, 4, 8, 11, 12, 13, 14);
UPDATE kaldo_fis.tipo_imposto SET retencao_fonte = 1, incluir_dirf = 1, gera_titulo_pagar = 1, base_calculo_cumulativa = 0
 WHERE codigo_tipo_imposto = 12;
UPDATE kaldo_fis.tipo_imposto SET retencao_fonte = 1, tipo_aliquota_imp_retencao = 'F', aliquota_fixa_imp_retencao = 11,
       base_calculo_cumulativa = 1, gera_titulo_pagar = 1 WHERE codigo_tipo_imposto = 13;
UPDATE kaldo_fis.tipo_imposto SET retencao_fonte = 1, gera_titulo_pagar = 1, base_calculo_cumulativa = 0
 WHERE codigo_tipo_imposto = 14;
UPDATE kaldo_fis.tipo_imposto SET base_calculo_cumulativa = 0 WHERE codigo_tipo_imposto IN (3, 4, 8, 11);
INSERT INTO kaldo_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES
  (55, 3), (55, 4), (55, 8), (55, 11), (55, 12), (55, 13), (55, 14), (598, 12) ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fis.tipo_retencao_irrf (id_tipo_retencao_irrf, codigo_retencao, descricao) VALUES
  (136401, '1708', 'Remuneração de serviços profissionais'), (136402, '5952', 'Retenção de contribuições');
INSERT INTO kaldo_fis.tipo_imposto_ret_permitido (id_tipo_retencao_irrf, codigo_tipo_imposto) VALUES (136401, 12);
INSERT INTO kaldo_fis.tipo_imposto_titulo (codigo_tipo_imposto, codigo_empresa) VALUES (12, 1364), (13, 1364);
