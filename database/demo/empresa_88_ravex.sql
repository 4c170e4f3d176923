-- Ravex trip monitoring of layout "X" (company 88, keys 88500-88599 and
-- 8851-8859, API 88001): load list 88501, invoiced, with two orders of
-- loading orders 1 and 2, each with an authorised NF-e and its items (one of
-- unit "KG"), the first with an authorised CT-e, so "Envia" on the
-- trip-monitoring screen sends the trip, its two deliveries, the invoices and
-- their items. The vehicle 8851 has a type and an owner (carrier) not yet
-- known at Ravex; client 88502, its type and the products carry Ravex ids,
-- client 88501 and its type do not. The API has no address here: tools/run
-- points it at kaldo-servicos-fake with that run's login.
DELETE FROM kaldo_mat.integracao_log WHERE id_integracao_recurso IN
  (SELECT id_integracao_recurso FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 88001);
DELETE FROM kaldo_mat.integracao_recurso WHERE id_integracao_api = 88001;
DELETE FROM kaldo_mat.integracao_api WHERE id_integracao_api = 88001;

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, cep, uf)
VALUES (88, 'Distribuidora Demonstração Ravex', '88333444000155', '78005-000', 'MT')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url) VALUES (88001, 'Ravex', NULL);
INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure)
VALUES (88001, 'Authenticate', '/ravex/token'),
       (88001, 'enviarGrupoReferencia', '/ravex/grupos-referencia'),
       (88001, 'obterEstado', '/ravex/paises/:pais/estados/:sigla'),
       (88001, 'obterCidade', '/ravex/estados/:estadoId/cidades/:nome'),
       (88001, 'enviarPontoReferencia', '/ravex/pontos-referencia'),
       (88001, 'enviarProdutos', '/ravex/produtos'),
       (88001, 'enviarTipoVeiculo', '/ravex/tipos-veiculo'),
       (88001, 'localizarTransportadora', '/ravex/transportadoras/'),
       (88001, 'enviarVeiculo', '/ravex/veiculos'),
       (88001, 'localizarViagemFaturadaIdentificador', '/ravex/viagens-faturadas/identificador/'),
       (88001, 'enviarViagemFaturada', '/ravex/viagens-faturadas'),
       (88001, 'localizarEntrega',
        '/ravex/viagens-faturadas/:id_viagem_monitoramento/entregas/ponto/:id_integracao_ravex_pedido'),
       (88001, 'enviarEntregas', '/ravex/viagens-faturadas/:id_viagem_monitoramento/entregas'),
       (88001, 'enviarNotasFiscais',
        '/ravex/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas-fiscais'),
       (88001, 'enviarItensNotasFiscais',
        '/ravex/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas-fiscais/:id_integracao_monitoramento_nota/itens'),
       (88001, 'cancelarViagemFaturada', '/ravex/viagens-faturadas/:id_viagem_monitoramento/cancelamento');
DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 88;
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao, id_api_ravex,
            id_empresa_ravex, id_embarcador_ravex)
VALUES (88, 1, 'X', 88001, 11, 22);

INSERT INTO kaldo_fin.tipo_cliente (sequencial_tipo_cliente, descricao, id_integracao_ravex)
VALUES (8851, 'Supermercado', NULL), (8852, 'Atacado', 5552);
INSERT INTO kaldo_ven.entidade (id_entidade, nome, fone) VALUES (88501, 'Mercado Central Cuiabá', '(65) 3322-1100');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, inscricao_estadual, e_mail, contato,
            endereco, numero, bairro, cep, cidade, uf, latitude, longitude, sequencial_tipo_cliente,
            id_integracao_ravex, id_uf_ravex, id_cidade_ravex)
VALUES (88501, 88501, 'Mercado Central Cuiabá Ltda', '88501000000101', '131234567', 'compras@mercadocentral.com.br',
        'Ana Souza', 'Avenida Getúlio Vargas', '700', 'Centro', '78005-000', 'Cuiabá', 'MT', -15.601, -56.097, 8851,
        NULL, NULL, NULL),
       (88502, NULL, 'Atacado Várzea Grande', '88502000000102', NULL, NULL, NULL, 'Rua Treze de Junho', '40',
        'Centro', '78110-200', 'Várzea Grande', 'MT', -15.646, -56.132, 8852, 6652, 51, 5108402)
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO kaldo_fro.tipo_frota (id_tipo_frota, descricao, capacidade_m3, capacidade_kg, id_integracao_ravex)
VALUES (8851, 'Truck refrigerado', 30.5, 12000, NULL);
INSERT INTO kaldo_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf, id_integracao_ravex)
VALUES (8851, 'Transportes Rota Certa Ltda', '88111222000133', NULL);
INSERT INTO kaldo_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, numero_patrimonio, tara_kg,
            tipo_rodado, codigo_tipo, codigo_proprietario, id_integracao_ravex)
VALUES (8851, 'Truck refrigerado', 'RVX8A51', 'MT', 'F-8851', 1500.5, '02', 8851, 8851, NULL);
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida_indea, peso_liquido,
            peso_bruto, id_integracao_ravex)
VALUES (8851, 'P8851', 'Carne bovina resfriada', 'KG', 1, 1, 7751),
       (8852, 'P8852', 'Caixa de frango congelado', 'CX', 12, 12.5, 7752),
       (8853, 'P8853', 'Linguiça toscana', 'KG', 1, 1, NULL);

INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
            codigo_veiculo, data_saida, km_final, transbordo_carga)
VALUES (88501, 88, date_trunc('day', LOCALTIMESTAMP(0)), 'F', 'RVX8A51', 'MT', 8851,
        date_trunc('day', LOCALTIMESTAMP(0)) + INTERVAL '6 hours', 350, 0);
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
            ordem_carregamento, situacao, valor_total)
VALUES (88501, 88501, 88501, 88, 88501, 1, 'F', 23450.75),
       (88502, 88502, 88501, 88, 88502, 2, 'F', 15980.4);
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_pedido, sequencial_romaneio,
            codigo_empresa, codigo_cliente, nota_saida, serie, situacao, data_saida, peso_bruto, peso_liquido,
            valor_total, quantidade_volumes)
VALUES (88501, 88501, 88501, 88501, 88, 88501, 88501, '1', 'I', LOCALTIMESTAMP(0), 1250.5, 1200.25, 23450.75, 14),
       (88502, 88502, 88502, 88501, 88, 88502, 88502, '1', 'I', LOCALTIMESTAMP(0), 830, 800, 15980.4, 2);
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa, numero_documento, serie, data_emissao,
            peso_bruto, peso_liquido, valor_total, quantidade_volumes, sequencial_romaneio)
VALUES (88501, 'A', 88, 88501, '1', LOCALTIMESTAMP(0), 1250.5, 1200.25, 23450.75, 14, 88501),
       (88502, 'A', 88, 88502, '1', LOCALTIMESTAMP(0), 830, 800, 15980.4, 2, 88501);
INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao, unidade_medida, quantidade,
            quantidade_volumes, valor_unitario)
VALUES (88501, 88501, 'P8851', 'Carne bovina resfriada', 'KG', 250.5, 10, 20.5),
       (88502, 88501, 'P8852', 'Caixa de frango congelado', 'CX', 4, 4, 110),
       (88503, 88502, 'P8852', 'Caixa de frango congelado', 'CX', 2, 2, 110);
-- The first order's authorised CT-e.
INSERT INTO kaldo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (88501, 88);
INSERT INTO kaldo_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, data_emissao, valor_total_carga)
VALUES (88501, 88, 88501, '1', 'A', LOCALTIMESTAMP(0), 900.5);
INSERT INTO kaldo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, id_cte)
VALUES (88501, 88501, 88501, 88501);
