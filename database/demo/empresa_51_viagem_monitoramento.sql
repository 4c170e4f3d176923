-- The SOAP trip-monitoring service of layout "R" (company 51, keys
-- 51000-51999): a master loading whose two transshipment loadings carry the
-- invoices (in "I") of two customers, one with a delivery place. tools/run
-- points the company's service address and login at the fake service.
DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 51000 AND 51999;
DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 51000 AND 51999;
DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio BETWEEN 51000 AND 51999;

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, cep, uf)
VALUES (51, 'Frigorífico Demonstração Monitoramento', '51222333000181', '78005-000', 'MT')
ON CONFLICT (codigo_empresa) DO NOTHING;
DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 51;
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao, codigo_cancelamento,
            tipo_monitoramento, temperatura_minima, temperatura_maxima)
VALUES (51, 1, 'R', '1', 'REFRIGERADO', -18, 4);
INSERT INTO kaldo_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (51001, 'Baixada Cuiabana')
ON CONFLICT (sequencial_regiao_venda) DO NOTHING;
INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero, bairro, cidade, uf)
VALUES (51001, 'Supermercado Monitorado Ltda', '51001000000101', 'Avenida Getúlio Vargas', '500', 'Centro', 'Cuiabá', 'MT'),
       (51002, 'Açougue Rota Certa ME', '51002000000102', 'Rua Treze de Junho', '80', 'Centro', 'Várzea Grande', 'MT')
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO kaldo_fin.local_entrega (sequencial_local_entrega, descricao, codigo_local, endereco, numero, bairro, cidade,
            uf, latitude, longitude)
VALUES (51001, 'Depósito Várzea Grande', 'DEP-51', 'Avenida da FEB', '1500', 'Ponte Nova', 'Várzea Grande', 'MT',
        -15.6467, -56.1322)
ON CONFLICT (sequencial_local_entrega) DO NOTHING;
INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
            sequencial_regiao_venda, possui_romaneio_transbordo, sequencial_romaneio_mestre, transbordo_carga)
VALUES (51001, 51, date_trunc('day', LOCALTIMESTAMP(0)), 'F', 'QBM5A10', 'MT', 51001, 1, NULL, 0),
       (51002, 51, date_trunc('day', LOCALTIMESTAMP(0)), 'F', 'QBM5A11', 'MT', 51001, 0, 51001, 1),
       (51003, 51, date_trunc('day', LOCALTIMESTAMP(0)), 'F', 'QBM5A12', 'MT', 51001, 0, 51001, 1);
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
            sequencial_local_entrega, ordem_carregamento, situacao, data_entrega)
VALUES (51001, 51001, 51002, 51, 51001, NULL, 1, 'F', date_trunc('day', LOCALTIMESTAMP(0)) + interval '1 day 8 hours'),
       (51002, 51002, 51003, 51, 51002, 51001, 2, 'F', date_trunc('day', LOCALTIMESTAMP(0)) + interval '1 day 14 hours');
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, sequencial_romaneio, codigo_empresa,
            codigo_cliente, nota_saida, serie, situacao, data_saida, peso_bruto, peso_liquido, valor_total)
VALUES (51001, 51001, 51002, 51, 51001, 51001, '1', 'I', LOCALTIMESTAMP(0), 1250.5, 1210, 23450.75),
       (51002, 51002, 51003, 51, 51002, 51002, '1', 'I', LOCALTIMESTAMP(0), 830, 800.25, 15980.4);
