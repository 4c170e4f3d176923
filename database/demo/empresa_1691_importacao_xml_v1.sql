-- Demo of the first-version XML mapping screen ("--company 1691 --tela
-- importacao-xml-v1:database/demo/arquivos/nfe_200_xml_v1.xml", or
-- cte_104_xml_v1.xml): company 1691 (SP) receives from the issuer
-- 33444555000166 (SP) the NF-e 2.00 456 with dEmi only, three items (ICMS00,
-- ICMS30 and SN102; the first in the supplier's product memory, sold in boxes
-- of 12 kg) and two instalments, and from the carrier 44555666000177 (PR) the
-- CT-e 1.04 78 of two components (a saved "FRETE" parameter for the first), its
-- invoice, two paper notes and the NF-e above of the sender. Entry category
-- 169101 with its DE-PARA memories; two open purchase orders of the issuer's
-- group (the issuer and its branch) under an index worth 1.05. Keys 1691,
-- 169101-169199.
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, codigo_pais, id_pais) VALUES
  (1691, 'Agropecuária Demonstração XML Primeira Versão', '66777888000199', 'SP', 'Campinas', 55, 55);
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 1691);

INSERT INTO kaldo_ven.entidade (id_entidade, nome, cpf_cnpj, uf, ativa) VALUES
  (169101, 'Metalúrgica Paulista de Fixadores Ltda', '33444555000166', 'SP', 1),
  (169102, 'Transportes Serra Verde Ltda', '44555666000177', 'PR', 1),
  (169103, 'Metalúrgica Paulista de Fixadores - Filial', '33444555000247', 'SP', 1);
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, cgc_matriz) VALUES
  (169101, 169101, 'Metalúrgica Paulista de Fixadores Ltda', '33444555000166', 'SP', NULL),
  (169102, 169102, 'Transportes Serra Verde Ltda', '44555666000177', 'PR', NULL),
  (169103, 169103, 'Metalúrgica Paulista de Fixadores - Filial', '33444555000247', 'SP', '33444555000166');

INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada, devolucao, frete)
VALUES (169101, 'Compras por XML (primeira versão)', 'S', 0, 0);

-- Entry natures and situations the memories map to (kept when the demo already has them).
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, operacao, nome, descricao)
SELECT v.codigo, v.tipo, 'E', v.nome, v.nome
  FROM (VALUES (1102, 'DE', 'Compra para comercialização'), (1403, 'DE', 'Compra com substituição tributária'),
               (2353, 'FE', 'Aquisição de serviço de transporte')) v (codigo, tipo, nome)
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.natureza_operacao n WHERE n.codigo_natureza_operacao = v.codigo);
INSERT INTO kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao) VALUES
  ('000', 'Tributada integralmente'), ('060', 'ICMS cobrado anteriormente por ST'), ('090', 'Outras'),
  ('90', 'Outras (parâmetro de frete)')
ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;
INSERT INTO kaldo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao) VALUES
  ('00', 'Entrada com recuperação de crédito', 'E'), ('03', 'Entrada não tributada', 'E'),
  ('49', 'Outras entradas', 'E')
ON CONFLICT (codigo_situacao_ipi) DO NOTHING;
INSERT INTO kaldo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, operacao) VALUES
  ('50', 'Operação com direito a crédito', 'E'), ('70', 'Operação de aquisição sem direito a crédito', 'E'),
  ('98', 'Outras operações de entrada', 'E')
ON CONFLICT (codigo_situacao_pis_cofins) DO NOTHING;
-- The checks take entry codes of the supplier's direction only.
UPDATE kaldo_mat.natureza_operacao SET tipo_natureza = 'DE' WHERE codigo_natureza_operacao IN (1102, 1403) AND tipo_natureza IS NULL;
UPDATE kaldo_mat.natureza_operacao SET tipo_natureza = 'FE' WHERE codigo_natureza_operacao = 2353 AND tipo_natureza IS NULL;
UPDATE kaldo_fis.situacao_tributaria_ipi SET operacao = 'E' WHERE codigo_situacao_ipi IN ('00', '03', '49') AND operacao IS NULL;
UPDATE kaldo_fis.situacao_tributaria_pis_cofins SET operacao = 'E'
 WHERE codigo_situacao_pis_cofins IN ('50', '70', '98') AND operacao IS NULL;

INSERT INTO kaldo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, codigo_natureza_operacao_para)
VALUES (169101, 5102, 1102), (169101, 5405, 1403), (169101, 6353, 2353);
INSERT INTO kaldo_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para)
VALUES (169101, '000', '000'), (169101, '030', '060'), (169101, '102', '090'), (169101, '00', '000');
INSERT INTO kaldo_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de, codigo_situacao_ipi_para)
VALUES (169101, '050', '00'), (169101, '000', '03'), (169101, '053', '03');
INSERT INTO kaldo_mat.depara_st_pis_cofins (sequencial_categoria_entrada, codigo_st_pis_cofins_de, codigo_st_pis_cofins_para)
VALUES (169101, '01', '50'), (169101, '06', '70'), (169101, '99', '98');

INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES
  (169101, 1691, 'Almoxarifado Central'), (169102, 1691, 'Oficina');
INSERT INTO kaldo_mat.grupo (codigo_familia, codigo_grupo, descricao) VALUES (1691, 1, 'Fixadores');
INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, codigo_almoxarifado,
                                aplicacao_direta, codigo_familia, codigo_grupo) VALUES
  (169101, 'Parafuso sextavado galvanizado 10 mm', 'KG', 'D', 169101, 0, 1691, 1),
  (169102, 'Arruela lisa 10 mm', 'PC', 'D', 169101, 0, 1691, 1),
  (169103, 'Frete sobre compras', 'UN', 'D', 169102, 1, 1691, 1);
INSERT INTO kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) VALUES (169101, 'CX', 12);
INSERT INTO kaldo_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)
VALUES (169101, 169101, 'PRF-10');
INSERT INTO kaldo_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada,
    material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi,
    cst_pis_cofins, aliquota_pis, aliquota_cofins)
VALUES (169101, 169101, 'FRETE', 169103, 'UN', 90, 12, 49, 0, 50, 1.65, 7.6);

-- The NF-e the CT-e's sender lists, as the company's electronic-document server holds it.
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, sequencial_nota, especie, serie,
                                   numero_documento, chave_acesso, data_emissao)
VALUES (169101, 1691, 0, NULL, 'NFe', '1', 456, '35120133444555000166550010000004561000004568', '2012-01-20');

-- Open purchase orders of the issuer and its branch, in an index worth 1.05.
INSERT INTO kaldo_fin.indice (codigo_indice, descricao) VALUES (169101, 'Índice Demonstração');
INSERT INTO kaldo_fin.indice_valor (codigo_indice, data, valor) VALUES (169101, '2012-01-01', 1.05);
INSERT INTO kaldo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa,
    codigo_fornecedor, data_emissao, valor_total, direta, enviada, aprovado, previsao_entrega, codigo_indice)
VALUES (2012, 169101, '2012/169101', 1691, 169101, '2012-01-05', 600, 0, 1, 'S', '2012-01-25', 169101),
       (2012, 169102, '2012/169102', 1691, 169103, '2012-01-06', 40, 1, 1, 'S', '2012-01-30', 169101);
INSERT INTO kaldo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade,
    quantidade_recebida, valor_unitario, valor_total, aprovado, tipo_aplicacao, codigo_unidade_medida)
VALUES (169101, 2012, 169101, 169101, 24, 0, 25, 600, 1, 'E', 'KG'),
       (169102, 2012, 169102, 169102, 10, 0, 4, 40, 1, 'A', 'PC');
