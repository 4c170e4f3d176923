-- The Pathfind trip release of layout "P" (company 52, keys 52000-52999, API
-- 52001): load list 52001, whose three orders (invoices in "I") carry route
-- 77 with two points of interest, one shared by two orders, so "Envia" on the
-- trip-monitoring screen confirms the loading and requests the release, and
-- load list 52002, whose second order lacks its route id, so the validation
-- refuses it. The API has no address here: tools/run points it at
-- kaldo-servicos-fake with that run's login (operation code "DEMO"). The
-- company of layout "R", which this screen has no branch for, is company 51.
DELETE FROM kaldo_mat.integracao_log WHERE id_integracao_recurso IN
  (SELECT id_integracao_recurso FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 52001);
DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 52001;
DELETE FROM kaldo_mat.integracao_api WHERE id_integracao_api = 52001;
DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 52000 AND 52999;
DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 52000 AND 52999;
DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio BETWEEN 52000 AND 52999;
DELETE FROM kaldo_rh.funcionario WHERE username = 'MOTORISTA52';
DELETE FROM kaldo_ven.entidade WHERE id_entidade = 52001;
DELETE FROM kaldo_fro.equipamento WHERE codigo_equipamento = 52001;

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, cep, uf)
VALUES (52, 'Frigorífico Demonstração Pathfind', '52222333000181', '78005-000', 'MT')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url, dominio) VALUES (52001, 'Pathfind', NULL, 'DEMO');
INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure)
VALUES (52001, 'Authenticate', '/pathfind/login'),
       (52001, 'confirmarCarregamento', '/pathfind/carregamentos'),
       (52001, 'consultarliberacaoViagem', '/pathfind/rotas/:idRoute/liberacao'),
       (52001, 'liberarViagem', '/pathfind/rotas/:idRoute/liberacao'),
       (52001, 'consultaliberacaoViagem', '/pathfind/rotas/:idRoute/liberacao'),
       (52001, 'reverterliberacaoViagem', '/pathfind/reversoes/:idRoute');
DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 52;
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao, id_api_carga_pathfind)
VALUES (52, 1, 'P', 52001);
INSERT INTO kaldo_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, tipo_rodado)
VALUES (52001, 'Cavalo mecânico refrigerado', 'QBP5A20', 'MT', '03');
INSERT INTO kaldo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (52001, 'Antônio Rodrigues', '52001000052');
INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, id_entidade, nome)
VALUES ('MOTORISTA52', 52001, 52001, 'Antônio Rodrigues');
INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero, bairro, cidade, uf)
VALUES (52001, 'Mercado Rota 77 Ltda', '52001000000101', 'Avenida Getúlio Vargas', '700', 'Centro', 'Cuiabá', 'MT'),
       (52002, 'Casa de Carnes Ponto Certo', '52002000000102', 'Rua Barão de Melgaço', '90', 'Centro Norte', 'Cuiabá', 'MT')
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
            codigo_veiculo, codigo_motorista, transbordo_carga, status_monitoramento)
VALUES (52001, 52, date_trunc('day', LOCALTIMESTAMP(0)), 'F', 'QBP5A20', 'MT', 52001, 52001, 0, NULL),
       (52002, 52, date_trunc('day', LOCALTIMESTAMP(0)), 'F', 'QBP5A20', 'MT', 52001, 52001, 0, NULL);
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
            ordem_carregamento, situacao, rota_monitoramento_id, rota_monitoramento_poi)
VALUES (52001, 52001, 52001, 52, 52001, 1, 'F', 77, 'POI-CUIABA-CENTRO'),
       (52002, 52002, 52001, 52, 52002, 2, 'F', 77, 'POI-CENTRO-NORTE'),
       (52003, 52003, 52001, 52, 52001, 3, 'F', 77, 'POI-CUIABA-CENTRO'),
       (52004, 52004, 52002, 52, 52001, 1, 'F', 77, 'POI-CUIABA-CENTRO'),
       (52005, 52005, 52002, 52, 52002, 2, 'F', NULL, NULL);
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, sequencial_romaneio, codigo_empresa,
            codigo_cliente, nota_saida, serie, situacao, data_saida, peso_bruto, peso_liquido, valor_total)
VALUES (52001, 52001, 52001, 52, 52001, 52001, '1', 'I', LOCALTIMESTAMP(0), 1250.5, 1210, 23450.75),
       (52002, 52002, 52001, 52, 52002, 52002, '1', 'I', LOCALTIMESTAMP(0), 830, 800.25, 15980.4),
       (52003, 52003, 52001, 52, 52001, 52003, '1', 'I', LOCALTIMESTAMP(0), 410, 400, 7980.1),
       (52004, 52004, 52002, 52, 52001, 52004, '1', 'I', LOCALTIMESTAMP(0), 620, 600, 11200),
       (52005, 52005, 52002, 52, 52002, 52005, '1', 'I', LOCALTIMESTAMP(0), 300, 290, 5400.5);
