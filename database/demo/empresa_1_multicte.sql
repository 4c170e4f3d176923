-- Demo of the freight platform screen: company 1's MultiCTe API in the
-- integration register (tools/run points it at kaldo-servicos-fake and writes
-- its token to the settings) with its seven resources and the company's branch code there, the
-- carrier's RNTRC, the tractor of load list 1004 (authorised) and a trailer
-- registered as equipment with fleet types, a transport operation type, and
-- the NF-e XML of 1004's two notes. "&Multi CTe" on 1004 opens the screen.
-- "Resolve" enters the load's collected CT-e as incoming freight notes: the
-- entry category with its "FRETE" parameter and CFOP mapping, the ledger
-- account with cost centres and its cost object, the carrier as supplier, and
-- automatic incoming taxes on from 01/01/2026.
-- Keys 91501-91519.
INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url)
VALUES (91501, 'MultiCTe', 'http://127.0.0.1:9/multicte');
INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso)
SELECT 91501, r
  FROM unnest(ARRAY['AdicionarCarga', 'EnviarArquivoXMLNFe', 'IntegrarNotasFiscais', 'BuscarCTesPorCarga',
                    'BuscarMDFesPorCarga', 'SolicitarCancelamentoDaCarga', 'ConsultarDetalhesCancelamentoDaCarga']) r;
-- The platform stays off here (the suites read company 1 as it is); tools/run
-- turns it on for the demo once the fake is up.
UPDATE kaldo_ven.parametros SET id_integracao_api_multi_cte = 91501, codigo_filial_integ_multi_cte = 10
 WHERE codigo_empresa = 1;
UPDATE kaldo_ven.transportadora SET rntrc = '12345678', liberacao_pagamento = 1 WHERE sequencial_transportadora = 1;
INSERT INTO kaldo_fro.tipo_frota (id_tipo_frota, descricao, codigo_modelo_veicular, descricao_modelo_veicular)
VALUES (91501, 'Cavalo mecânico', 'CAVALO-3E', 'Cavalo mecânico 3 eixos'),
       (91502, 'Carreta frigorífica', 'CARRETA-FRIGO', 'Carreta frigorífica 3 eixos');
INSERT INTO kaldo_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, capacidade_carga, codigo_tipo,
                                   rntrc, tipo_rodado, tipo_carroceria, renavam, ativo_inativo)
VALUES (91501, 'Cavalo JKL2M34', 'JKL2M34', 'MT', 0, 91501, '12345678', '03', NULL, '00123456789', 'A'),
       (91502, 'Carreta CAR1D04', 'CAR1D04', 'MT', 28000, 91502, '12345678', '01', '02', '00987654321', 'A');
INSERT INTO kaldo_ven.tipo_operacao_transp (id_tipo_operacao_transp, codigo_integracao_multicte, descricao)
VALUES (91501, 'VENDA-CIF', 'Venda com frete CIF');
UPDATE kaldo_ven.romaneio SET placa_carreta = 'CAR1D04', tipo_transporte = 'TE', id_tipo_operacao_transp = 91501,
       km_inicial = 12000, km_final = 12180
 WHERE sequencial_romaneio = 1004;
UPDATE kaldo_nfe.nota_fiscal
   SET arquivo_nfe = '<?xml version="1.0" encoding="UTF-8"?><nfeProc versao="4.00"><NFe><infNFe Id="NFe' || chave_acesso
                     || '" versao="4.00"><ide><nNF>' || numero_documento || '</nNF></ide></infNFe></NFe></nfeProc>'
 WHERE id_nota_fiscal IN (SELECT id_nota_fiscal FROM kaldo_mat.nota_saida WHERE sequencial_romaneio = 1004);

-- The entry of the CT-e as incoming freight notes.
UPDATE kaldo_ven.parametros SET multicte_categoria = 91510, multicte_conta_contabil = 91510, multicte_objeto_custo = 91510
 WHERE codigo_empresa = 1;
INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada)
VALUES (91510, 'Frete sobre vendas (Multi CTe)', 'N');
INSERT INTO kaldo_mat.material (codigo_material, tipo_material, nome, codigo_unidade_medida)
VALUES (91510, 'S', 'FRETE SOBRE VENDAS', 'SV');
INSERT INTO kaldo_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada,
            material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi,
            cst_pis_cofins, aliquota_pis, aliquota_cofins)
VALUES (91510, 91510, 'FRETE', 91510, 'SV', 90, 12, 3, 0, 50, 1.65, 7.6);
INSERT INTO kaldo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de,
            codigo_natureza_operacao_para)
VALUES (91510, 5353, 1353), (91510, 6353, 2353);
INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo)
VALUES (91510, 1, '91510', 'Fretes sobre vendas', 1);
INSERT INTO kaldo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (91510, 'Expedição');
-- The carrier of load list 1004 as supplier (the fake's CT-e carry its CNPJ).
INSERT INTO kaldo_ven.entidade (id_entidade, nome, cpf_cnpj, tipo_pessoa, ativa)
VALUES (91510, 'Transportes Rápido Sul Ltda', '22333444000105', 'J', 1);
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, cidade, uf)
VALUES (91510, 91510, 'Transportes Rápido Sul Ltda', 'J', '22333444000105', 'Várzea Grande', 'MT');
UPDATE kaldo.config_kaldo SET inicio_imposto_entrada_auto = '2026-01-01';
