-- Demo of the freight platform screen: company 1's MultiCTe API in the
-- integration register (tools/run points it at kaldo-servicos-fake and writes
-- its token) with its seven resources and the company's branch code there, the
-- carrier's RNTRC, the tractor of load list 1004 (authorised) and a trailer
-- registered as equipment with fleet types, a transport operation type, and
-- the NF-e XML of 1004's two notes. "&Multi CTe" on 1004 opens the screen.
-- Keys 91501-91509.
INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url, token)
VALUES (91501, 'MultiCTe', 'http://127.0.0.1:9/multicte', NULL);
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
