-- Demo of the incoming item editor (company 1364, after
-- empresa_1364_itens_nota_entrada.sql): one note per kind of item, each with
-- one item to open from the note's "I&tens" tab:
--   136801 a stock purchase, 136802 a service note whose items only carry a
--   value, 136803 an import, 136804 a fixed-asset acquisition ("A") with two
--   locations of three assets, 136805 a purchase from a natural person.
-- Also the ICMS situations 090, IPI 00 and 53, PIS/COFINS 01 and 06, the
-- natures DE, FE and EI with their PIS/COFINS credit links, and the material
-- 136801 with validity batches, sold by the unit and in boxes of 12.
-- The IVA screen of a company of country 5860 is the configuration's
-- codigo_pais_empresa (one value for the demo). Note 136806 has its discount on the
-- note and a fleet-fuel item (see its last block). Keys 136801-136899.
INSERT INTO kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, codigo_tipo_reducao,
            substituicao_tributaria)
SELECT '090', 'Outras', 3, 0, 0
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_fis.situacao_tributaria WHERE codigo_situacao_tributaria = '090');
INSERT INTO kaldo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, operacao)
SELECT c.codigo, c.descricao, c.tipo, 'E'
  FROM (VALUES ('00', 'Entrada com recuperação de crédito', 1), ('53', 'Saída não tributada', 3)) c(codigo, descricao, tipo)
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_fis.situacao_tributaria_ipi s WHERE s.codigo_situacao_ipi = c.codigo);
INSERT INTO kaldo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao,
            tributado_aliquota_zero, operacao, permite_pessoa_fisica)
SELECT c.codigo, c.descricao, c.tipo, c.zero, 'E', c.pf
  FROM (VALUES ('01', 'Operação tributável com alíquota básica', 1, 0, 1),
               ('06', 'Operação tributável a alíquota zero', 1, 1, 0)) c(codigo, descricao, tipo, zero, pf)
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_fis.situacao_tributaria_pis_cofins s WHERE s.codigo_situacao_pis_cofins = c.codigo);
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, descricao, operacao, tipo_natureza)
SELECT n.codigo, n.nome, n.nome, 'E', n.tipo
  FROM (VALUES (1101, 'COMPRA PARA INDUSTRIALIZACAO', 'DE'), (2101, 'COMPRA PARA INDUSTRIALIZACAO FORA DO ESTADO', 'FE'),
               (3101, 'COMPRA DO EXTERIOR PARA INDUSTRIALIZACAO', 'EI')) n(codigo, nome, tipo)
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.natureza_operacao o WHERE o.codigo_natureza_operacao = n.codigo);
INSERT INTO kaldo_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES (1, 1101), (1, 2101), (1, 3101);
INSERT INTO kaldo_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES (1, 1101), (1, 2101), (1, 3101);

-- The natural-person supplier.
INSERT INTO kaldo_ven.entidade (id_entidade, nome, tipo_entidade) VALUES (136801, 'João da Silva Produtor', 'F');
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, uf)
VALUES (136801, 136801, 'João da Silva Produtor', 'F', 'PR');

-- The material with batches: unit product and box of 12.
INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade)
VALUES (136801, 'Vacina Aftosa 50 doses', 'UN', 'S');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, descricao, codigo_unidade_medida, quantidade_caixa)
VALUES (136801, 136801, 'Vacina Aftosa 50 doses - Unidade', 'UN', 1),
       (136802, 136801, 'Vacina Aftosa 50 doses - Caixa com 12', 'CX', 12);
INSERT INTO kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) VALUES (136801, 'CX', 12);
INSERT INTO kaldo_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES (136801, 136601, 1);

INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
            id_modelo_documento_efd, devolucao, imprime_nota_devolucao, frete, importacao, controle_patrimonial,
            operacao_controle_patrimonial, utiliza_quantidade_caixa)
VALUES (136801, 'Compra para Estoque', 'S', 136055, 0, 0, 0, 0, 0, NULL, 1),
       (136802, 'Serviços Tomados', 'N', 136055, 0, 0, 0, 0, 0, NULL, 0),
       (136803, 'Importação para Industrialização', 'S', 136055, 0, 0, 0, 1, 0, NULL, 0),
       (136804, 'Compra de Imobilizado', 'N', 136055, 0, 0, 0, 0, 1, 'A', 0);
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, id_modelo_documento_efd, situacao, origem,
            conferida, valor_total, total_produtos, descontos, despesas_acessorias, frete, valor_ipi, substituicao_icms,
            valor_servico, senha, codigo_indice, tipo_frete, importada, tipo_documentos_relacionados, rateio_manual,
            voucher, voucher_utilizado)
SELECT n.chave, 1364, n.numero, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
       n.fornecedor, n.categoria, 136055, 'A', 'M', 'N', n.valor, n.valor, 0, 0, 0, 0, 0, 0, n.chave - 136000, 1, 'C', 0, 'NE',
       0, 0, 0
  FROM (VALUES (136801, 3801, 136001, 136801, 1200.00), (136802, 3802, 136001, 136802, 850.00),
               (136803, 3803, 136001, 136803, 5000.00), (136804, 3804, 136001, 136804, 9000.00),
               (136805, 3805, 136801, 136801, 300.00)) n(chave, numero, fornecedor, categoria, valor);
INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
            quantidade, quantidade_und, quantidade_conversao, codigo_unidade_medida, unidade_entrada, valor_unitario_item,
            valor_unitario, valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria,
            situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, icms, ipi, credita_icms, credita_ipi,
            credita_pis, credita_cofins, valor_ipi, valor_frete, codigo_base_credito, codigo_tipo_credito)
VALUES (136801, 136801, 136801, 136601, 12, 12, 12, 'UN', 'UN', 100.00, 100.00, 1200.00, 1200.00, 1101, '000', '00', '01', '01',
        12, 0, 1, 0, 1, 1, 0, 0, 1, 1),
       (136802, 136802, 136301, 136601, 0, 0, 0, 'UN', 'UN', 0, 0, 850.00, 850.00, 1102, '090', '53', '70', '70',
        0, 0, 0, 0, 0, 0, 0, 0, 1, 1),
       (136803, 136803, 136604, 136601, 250, 250, 250, 'KG', 'KG', 20.00, 20.00, 5000.00, 5000.00, 3101, '000', '49', '50', '50',
        18, 0, 1, 0, 0, 0, 0, 0, 1, 1),
       (136804, 136804, 136303, 136601, 3, 3, 3, 'UN', 'UN', 3000.00, 3000.00, 9000.00, 9000.00, 1102, '040', '49', '70', '70',
        0, 0, 0, 0, 0, 0, 0, 0, 1, 1),
       (136805, 136805, 136302, 136602, 150, 150, 150, 'UN', 'UN', 2.00, 2.00, 300.00, 300.00, 1102, '020', '49', '06', '06',
        7, 0, 1, 0, 0, 0, 0, 0, 1, 1);
-- The three assets of the acquisition and their two locations (1 and 2).
INSERT INTO kaldo_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa, sequencial_item_entrada) VALUES
  (136801, 13681, 'Balança Rodoviária 1', 1364, 136804), (136802, 13682, 'Balança Rodoviária 2', 1364, 136804),
  (136803, 13683, 'Balança Rodoviária 3', 1364, 136804);
INSERT INTO kaldo_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo, quantidade) VALUES
  (136801, 136804, 11, 1), (136802, 136804, 22, 2);
-- One box of the batch material on the stock note, as its 12 units.
INSERT INTO kaldo_mat.lote_validade (id_lote_validade, sequencial_item_entrada, codigo_material, sequencial_produto, quantidade,
            data_validade, numero_lote_fabrica)
VALUES (136801, 136801, 136801, 136802, 1, date_trunc('day', LOCALTIMESTAMP(0)) + interval '180 days', 'VAC-2026-01');

-- The unit cost and taxes of the item fields: a note whose discount is given
-- on the note (its items' discount edits stay locked), and a diesel material
-- of the company's fleet fuel group and family.
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, id_modelo_documento_efd, situacao, origem,
            conferida, valor_total, total_produtos, descontos, despesas_acessorias, frete, valor_ipi, substituicao_icms,
            valor_servico, senha, codigo_indice, tipo_frete, importada, tipo_documentos_relacionados, rateio_manual,
            voucher, voucher_utilizado)
VALUES (136806, 1364, 3806, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)), 136001,
        136801, 136055, 'A', 'M', 'N', 950.00, 1000.00, 50.00, 0, 0, 0, 0, 0, 806, 1, 'C', 0, 'NE', 0, 0, 0);
INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade, codigo_grupo, codigo_familia)
VALUES (136806, 'Óleo Diesel S10', 'LT', 'N', 136, 1368);
INSERT INTO kaldo_fro.parametro_empresa (codigo_empresa, codigo_grupo_combustivel, codigo_familia_combustivel)
VALUES (1364, 136, 1368);
INSERT INTO kaldo_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES (136806, 136601, 1);
INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
            quantidade, quantidade_und, quantidade_conversao, codigo_unidade_medida, unidade_entrada, valor_unitario_item,
            valor_unitario, valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria,
            situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, icms, ipi, credita_icms, credita_ipi,
            credita_pis, credita_cofins, valor_ipi, valor_frete, codigo_base_credito, codigo_tipo_credito)
VALUES (136806, 136806, 136806, 136601, 200, 200, 200, 'LT', 'LT', 5.00, 5.00, 1000.00, 1000.00, 1102, '060', '49', '70', '70',
        0, 0, 0, 0, 0, 0, 0, 0, 1, 1);
