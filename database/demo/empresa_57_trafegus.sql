-- The Trafegus trip of layout "T" (company 57, keys 57000-57999, API 57001):
-- load list 57001 with a tractor (wheel type 03), a driver and a first
-- delivery assistant whose entities carry CPFs, a carrier, two deliveries
-- (one through a delivery place, one to the client's own address), a client
-- abroad ("EX", left out of the trip), invoices to another state and
-- authorised CT-e linked to the notes. "Envia" on the trip-monitoring screen
-- makes Trafegus know the vehicle, driver, assistant and carrier, inserts the
-- trip and confirms it. The API has no address here: tools/run points it at
-- kaldo-servicos-fake with that run's login.
DELETE FROM kaldo_mat.integracao_log WHERE id_integracao_recurso IN
  (SELECT id_integracao_recurso FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 57001);
DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 57001;
DELETE FROM kaldo_mat.integracao_api WHERE id_integracao_api = 57001;
DELETE FROM kaldo_fis.cte WHERE id_cte BETWEEN 57000 AND 57999;
DELETE FROM kaldo_fis.cte_viagem_pedido WHERE id_cte_viagem_pedido BETWEEN 57000 AND 57999;
DELETE FROM kaldo_fis.cte_viagem WHERE id_cte_viagem BETWEEN 57000 AND 57999;
DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 57000 AND 57999;
DELETE FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 57000 AND 57999;
DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 57000 AND 57999;
DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio BETWEEN 57000 AND 57999;
DELETE FROM kaldo_ven.transportadora WHERE sequencial_transportadora = 57001;
DELETE FROM kaldo_rh.funcionario WHERE username IN ('MOTORISTA57', 'AJUDANTE57');
DELETE FROM kaldo_ven.entidade WHERE id_entidade BETWEEN 57001 AND 57002;
DELETE FROM kaldo_fro.equipamento WHERE codigo_equipamento = 57001;
DELETE FROM kaldo_fin.local_entrega WHERE sequencial_local_entrega = 57001;
DELETE FROM kaldo_fin.cliente WHERE codigo_cliente BETWEEN 57000 AND 57999;
DELETE FROM kaldo_fin.cidade WHERE codigo_cidade IN (57001, 57002);

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, endereco, numero, bairro, cidade, cep, uf)
VALUES (57, 'Frigorífico Demonstração Trafegus Ltda', 'Frigorífico Trafegus', '57222333000190', 'Rodovia BR-364',
        'km 12', 'Distrito Industrial', 'Cuiabá', '78098-000', 'MT')
ON CONFLICT (codigo_empresa) DO NOTHING;
DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 57;
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao,
            id_api_carga_trafegus, codigo_pgr_padrao)
VALUES (57, 1, 'T', 57001, 310);
INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url) VALUES (57001, 'Trafegus', NULL);
INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure)
VALUES (57001, 'Authenticate', '/trafegus/login'),
       (57001, 'BuscarVeiculo', '/trafegus/veiculos/'),
       (57001, 'EnviarVeiculo', '/trafegus/veiculos'),
       (57001, 'BuscarMotorista', '/trafegus/motoristas/'),
       (57001, 'EnviarMotorista', '/trafegus/motoristas'),
       (57001, 'BuscarAjudante', '/trafegus/ajudantes/'),
       (57001, 'EnviarAjudante', '/trafegus/ajudantes'),
       (57001, 'BuscarTransportador', '/trafegus/transportadores/'),
       (57001, 'EnviarTransportador', '/trafegus/transportadores'),
       (57001, 'InserirViagem', '/trafegus/viagens'),
       (57001, 'AtualizarViagem', '/trafegus/viagens/:id_viagem/status'),
       (57001, 'cancelarViagem', '/trafegus/viagens/:id_viagem/status');
INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge)
VALUES (57001, 'Cuiabá', 'MT', '5103403'), (57002, 'São Paulo', 'SP', '3550308');
INSERT INTO kaldo_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, tipo_rodado)
VALUES (57001, 'Cavalo mecânico refrigerado', 'QBT5H70', 'MT', '03');
INSERT INTO kaldo_ven.entidade (id_entidade, nome, cpf_cnpj)
VALUES (57001, 'Valdir Souza', '57001000057'), (57002, 'Márcio Lima', '57002000057');
INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, id_entidade, nome)
VALUES ('MOTORISTA57', 57001, 57001, 'Valdir Souza'), ('AJUDANTE57', 57002, 57002, 'Márcio Lima');
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, cgc)
VALUES (57001, 'Transportes Pantanal Ltda', '57333444000120');
INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, endereco, numero, bairro, cidade, uf,
            cep, codigo_cidade, latitude, longitude)
VALUES (57001, 'Açougue São João Ltda', 'AÇOUGUE SÃO JOÃO', '57001000000101', 'Avenida Getúlio Vargas', '700',
        'Centro', 'Cuiabá', 'MT', '78005-000', 57001, -15.5989, -56.0949),
       (57002, 'Mercado Paulista Ltda', 'Mercado Paulista', '57002000000102', 'Rua Vergueiro', '1500', 'Liberdade',
        'São Paulo', 'SP', '01504-001', 57002, -23.5705, -46.6393),
       (57003, 'Importadora del Sur', 'Importadora del Sur', NULL, 'Calle Uno', '1', 'Centro', 'Asunción', 'EX',
        NULL, NULL, NULL, NULL),
       (57009, 'Frigorífico Demonstração Trafegus Ltda', 'Frigorífico Trafegus', '57222333000190', 'Rodovia BR-364',
        'km 12', 'Distrito Industrial', 'Cuiabá', 'MT', '78098-000', 57001, -15.6480, -56.0210);
INSERT INTO kaldo_fin.local_entrega (sequencial_local_entrega, descricao, endereco, numero, bairro, cidade, cep, uf,
            latitude, longitude, codigo_cliente, codigo_cidade)
VALUES (57001, 'Depósito do Porto', 'Rua Treze de Junho', '45', 'Porto', 'Cuiabá', '78020-000', 'MT', -15.6110,
        -56.1090, 57001, 57001);
INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
            codigo_veiculo, codigo_motorista, codigo_entregador, sequencial_transportadora, transbordo_carga,
            status_monitoramento)
VALUES (57001, 57, date_trunc('day', LOCALTIMESTAMP(0)), 'F', 'QBT 5H70', 'MT', 57001, 57001, 57002, 57001, 0, NULL);
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
            sequencial_local_entrega, ordem_carregamento, situacao)
VALUES (57001, 57001, 57001, 57, 57001, 57001, 1, 'F'),
       (57002, 57002, 57001, 57, 57002, NULL, 2, 'F'),
       (57003, 57003, 57001, 57, 57003, NULL, 3, 'F');
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, numero_documento, valor_total)
VALUES (57001, 57001, 18450.9), (57002, 57002, 9320.35), (57003, 57003, 4100);
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, sequencial_romaneio, codigo_empresa,
            codigo_cliente, id_nota_fiscal, nota_saida, serie, situacao, data_saida, valor_total, uf, uf_dest)
VALUES (57001, 57001, 57001, 57, 57001, 57001, 57001, '1', 'I', LOCALTIMESTAMP(0), 18450.9, 'MT', 'MT'),
       (57002, 57002, 57001, 57, 57002, 57002, 57002, '1', 'I', LOCALTIMESTAMP(0), 9320.35, 'MT', 'SP'),
       (57003, 57003, 57001, 57, 57003, 57003, 57003, '1', 'I', LOCALTIMESTAMP(0), 4100, 'MT', 'EX');
INSERT INTO kaldo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (57001, 57), (57002, 57);
INSERT INTO kaldo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, sequencial_nota_saida)
VALUES (57001, 57001, 57001, 57001), (57002, 57002, 57002, 57002);
INSERT INTO kaldo_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, valor_prestacao_servico_total,
            id_cte_viagem_pedido)
VALUES (57001, 57, 57101, '1', 'A', 1250.4, 57001), (57002, 57, 57102, '1', 'A', 2380.75, 57002);
