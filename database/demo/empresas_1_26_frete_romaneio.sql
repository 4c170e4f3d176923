-- Demo data of closing a load list (keys 26000-26999), company "FRIG" (1),
-- dated today: 26001 open with a weighed item and a missing one, 26002 own
-- transport without freight charged, 26003 sealed with an invoiced order.
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, codigo_produto, descricao, unidade,
            peso_liquido, peso_bruto, inf_peso_bruto_fecha_romaneio, natureza, codigo_unidade_peso, codigo_unidade_medida)
VALUES (26001, 25002, '26001', 'Picanha bovina porcionada', 'KG', 2.5, 2.6, 0, 'P', 'KG', 'CX');

INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, transbordo_carga,
            placa_veiculo, uf_placa, numero_lacre, codigo_modalidade_frete, sequencial_transportadora,
            codigo_veiculo, codigo_motorista, local_expedicao, expedido, frete, observacoes)
SELECT r.seq, 1, date_trunc('day', LOCALTIMESTAMP(0)) + interval '6 hours',
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '11 hours', 'A', 0, 'QBF7K70', 'MT', r.lacre, r.modalidade,
       25003, 25003, 25001, 'L', 1, 'C', r.obs
  FROM (VALUES (26001, NULL, 0, 'Fechamento'), (26002, NULL, 3, 'Transporte próprio'),
               (26003, '0026003', 0, 'Faturado em parte'), (26004, NULL, 0, 'Exportação por conta do emitente'))
       AS r(seq, lacre, modalidade, obs);
-- 26004: the seller hires the freight of an order to another state.
UPDATE kaldo_ven.romaneio SET frete = 'E' WHERE sequencial_romaneio = 26004;

INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
            situacao, tipo_cobranca, reentrega, sequencial_categoria_pedido, codigo_representante, despesa_adicional,
            sequencial_tabela_preco, ordem_carregamento, data_emissao, expedido, local_expedicao, cobrar_frete_venda,
            data_faturamento)
SELECT p.ped, p.ped + 500000, p.rom, 1, p.cliente, 'A', 'CO', 0, 25001, 2, 0, 1, 1,
       date_trunc('day', LOCALTIMESTAMP(0)), 1, 'L', 0, p.faturado
  FROM (VALUES (26101, 26001, NULL::timestamp, 25004), (26201, 26002, NULL, 25004),
               (26301, 26003, LOCALTIMESTAMP(0), 25004), (26401, 26004, NULL, 25005))
       AS p(ped, rom, faturado, cliente);

INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
            quantidade_original, quantidade_faturar, quantidade_expedido, quantidade_peso, expedido, modo_embarque,
            tipo_unidade_medida, valor_unitario, cancelado)
VALUES (26111, 26101, 26001, 13, 13, 13, 13, 30, 1, 'B', 'P', 80, 0),
       (26112, 26101, 25002, 10, 10, 10, 0, 0, 1, 'B', 'P', 30, 1),
       (26211, 26201, 26001, 12, 12, 12, 12, 30, 1, 'B', 'P', 80, 0),
       (26311, 26301, 26001, 12, 12, 12, 12, 30, 1, 'B', 'P', 80, 0),
       (26411, 26401, 26001, 20, 20, 20, 20, 50, 0, 'B', 'P', 80, 0);

-- Freight closing (keys 26500-26999): company 26 calculates the freight
-- automatically and closes it before invoicing; company 1 keeps manual
-- freight, with ICMS retained on interstate freight hired by the seller.
UPDATE kaldo_ven.parametros SET retencao_icms_frete = 1, retencao_icms_frete_aliquota = 12,
       retencao_icms_frete_cfop = 6352 WHERE codigo_empresa = 1;
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais, cnpj, cgc, cidade, uf)
VALUES (26, 'Frigorífico Demonstração Filial Rondonópolis Ltda', 'FRIG', 55, '26.262.626/0001-26',
        '26.262.626/0001-26', 'Rondonópolis', 'MT');
INSERT INTO kaldo_ven.parametros (codigo_empresa, distribuicao_marchant, pesquisa_automatica_romaneio,
            ativar_controle_dt_faturamento, expedicao_manual_simplificada, tipo_nome_cliente, versao_xml_nfe,
            ativar_integracao_multi_cte, utiliza_monitoramento_viagem, hora_saida_faturamento,
            fechamento_frete_faturamento, calcula_frete_automatico, desabilitar_pesagem_balancao)
VALUES (26, 'A', 0, 0, 0, 'R', '4.00', 0, 0, 0, 1, 1, 0);

-- The demo user and the supervisor may close and alter sales freight; the
-- deliverer may not.
UPDATE kaldo_rh.funcionario SET permite_fechamento_frete_venda = 1 WHERE username IN ('KALDO_DEMO', 'KALDO_SUPERVISOR');
UPDATE kaldo_rh.funcionario SET permite_fechamento_frete_venda = 0 WHERE username = 'ENTREGADOR_DEMO';

-- Fleet types and vehicles: a truck under and a trailer over the lists' weights.
INSERT INTO kaldo_fro.tipo_frota (id_tipo_frota, descricao, capacidade_kg)
VALUES (26001, 'Truck frigorífico', 14000), (26002, 'Carreta frigorífica', 30000);
INSERT INTO kaldo_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, capacidade_carga,
            ativo_inativo, condicao_equipamento, codigo_tipo)
VALUES (26001, 'VW Constellation 24.280 truck', 'QBF-2A61', 'MT', 14000, 'A', 'T', 26001),
       (26002, 'Scania R450 carreta', 'QBF-3B62', 'MT', 30000, 'A', 'T', 26002);

-- Delivery sectors with their distances, one price type each.
INSERT INTO kaldo_ven.setor_entrega (id_setor_entrega, codigo_setor_entrega, descricao, distancia_km)
VALUES (26901, 26001, 'Primavera do Leste (valor fechado)', 240),
       (26902, 26002, 'Cuiabá (por peso)', 215),
       (26903, 26003, 'Campo Verde (combinado)', 140),
       (26904, 26004, 'Sorriso (faixa kg)', 650),
       (26905, 26005, 'Sinop (faixa km)', 480),
       (26906, 26006, 'Barra do Garças (fechado com bônus)', 350);

-- The carrier's setup for company 26: unloading 12 per tonne, toll,
-- insurance and extra expenses, all of them alterable.
INSERT INTO kaldo_ven.preco_frete_destino (id_preco_frete_destino, descricao) VALUES (26001, 'Tabela Mato Grosso 2026');
INSERT INTO kaldo_ven.calculo_frete (id_calculo_frete, descricao, valor_descarga_tonelada, valor_entrega,
            quantidade_entrega, utiliza_despesas_pedagio, utiliza_despesas_seguro, utiliza_despesas_descarga,
            utiliza_despesas_adicionais, valor_pedagio, valor_seguro, valor_despesas_adicionais,
            permite_alterar_pedagio, permite_alterar_seguro, permite_alterar_descarga, permite_alterar_desp_adicio,
            desconsiderar_capacidade, id_preco_frete_destino)
VALUES (26001, 'Frete venda Araguaia', 12, 45000, 2, 1, 1, 1, 1, 85, 40, 25, 1, 1, 1, 0, 0, 26001);
INSERT INTO kaldo_ven.transportadora_frete_venda (id_transportadora_frete_venda, codigo_empresa,
            sequencial_transportadora, id_calculo_frete, id_calculo_transbordo)
VALUES (26001, 26, 25003, 26001, 26001);
INSERT INTO kaldo_ven.preco_frete_destino_item (id_preco_frete_destino_item, id_preco_frete_destino, id_setor_entrega,
            tipo_valor)
VALUES (26001, 26001, 26901, 'F'), (26002, 26001, 26902, 'P'), (26003, 26001, 26903, 'C'),
       (26004, 26001, 26904, 'K'), (26005, 26001, 26905, 'M'), (26006, 26001, 26906, 'FB');
INSERT INTO kaldo_ven.preco_frete_destino_frota (id_preco_frete_destino_frota, id_preco_frete_destino_item,
            id_tipo_frota, valor, peso_maximo)
VALUES (26011, 26001, 26001, 4500, NULL), (26012, 26001, 26002, 6800, NULL),
       (26021, 26002, 26001, 0.18, NULL), (26022, 26002, 26002, 0.15, NULL),
       (26031, 26003, 26001, 3900, NULL), (26032, 26003, 26002, 5200, NULL),
       (26041, 26004, 26001, 0, NULL), (26042, 26004, 26002, 0, NULL),
       (26051, 26005, 26001, 6.5, NULL), (26052, 26005, 26002, 8.9, NULL),
       (26061, 26006, 26001, 3000, 12000), (26062, 26006, 26002, 4200, 25000);
INSERT INTO kaldo_ven.preco_frete_faixa_km (id_preco_frete_faixa_km, id_preco_frete_destino_item, faixa_km_inicial,
            faixa_km_final, fator, tipo, valor_bonus_km, valor_bonus_km_peso)
VALUES (26051, 26005, 0, 300, 1, 'R', NULL, NULL), (26052, 26005, 301, 1000, 1.2, 'C', NULL, NULL),
       (26061, 26006, 100, 500, NULL, NULL, 2.5, 1.2);
-- Overlapping bands: the larger value wins.
INSERT INTO kaldo_ven.preco_frete_faixa_kg (id_preco_frete_faixa_kg, id_preco_frete_destino_item, faixa_kg_inicial,
            faixa_kg_final, valor)
VALUES (26041, 26004, 0, 5000, 1800), (26042, 26004, 4000, 10000, 2600), (26043, 26004, 10000, 30000, 4200);

INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, nome_fantasia, cnpj, cidade, uf, tipo_pessoa,
            id_setor_entrega)
VALUES (26001, 'Supermercado Vale do Garças Ltda', 'Vale do Garças', '26.001.000/0001-01', 'Barra do Garças', 'MT',
        'J', 26906),
       (26002, 'Açougue Araguaia Ltda', 'Açougue Araguaia', '26.002.000/0001-02', 'Aragarças', 'GO', 'J', 26906),
       (26003, 'Distribuidora Sorriso Carnes Ltda', 'Sorriso Carnes', '26.003.000/0001-03', 'Sorriso', 'MT', 'J',
        26904);

-- 26501 two orders to the bonus sector on the truck (16 t over the 12 t
-- combined), 26502 one order in kg bands on the trailer, 26503 freight by the
-- recipient, 26504 amounts justified by hand.
INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, transbordo_carga,
            placa_veiculo, uf_placa, codigo_modalidade_frete, sequencial_transportadora, codigo_veiculo,
            codigo_motorista, local_expedicao, expedido, frete, id_setor_entrega, codigo_setor_entrega,
            justificativa_alteracao_frete, valor_frete_tabela, valor_pedagio, valor_seguro, valor_descarga,
            despesa_adicional_frete, observacoes)
SELECT r.seq, 26, date_trunc('day', LOCALTIMESTAMP(0)) + interval '6 hours',
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '11 hours', 'A', 0, r.placa, 'MT', r.modalidade, 25003,
       r.veiculo, 25001, 'L', 1, 'C', r.setor, r.setor - 900, r.justificativa, r.taxa, r.pedagio, r.seguro,
       r.descarga, r.despesa, r.obs
  FROM (VALUES (26501, 'QBF2A61', 26001, 0, 26906, NULL, NULL::numeric, NULL::numeric, NULL::numeric, NULL::numeric,
                NULL::numeric, 'Frete fechado com bônus'),
               (26502, 'QBF3B62', 26002, 0, 26904, NULL, NULL, NULL, NULL, NULL, NULL, 'Faixa de peso'),
               (26503, 'QBF2A61', 26001, 1, 26901, NULL, NULL, NULL, NULL, NULL, NULL, 'Frete do destinatário'),
               (26504, 'QBF3B62', 26002, 0, 26902, 'Valor negociado com a transportadora', 0.2, 60, 30, 300, 0,
                'Frete justificado'))
       AS r(seq, placa, veiculo, modalidade, setor, justificativa, taxa, pedagio, seguro, descarga, despesa, obs);

INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
            situacao, tipo_cobranca, reentrega, sequencial_categoria_pedido, codigo_representante, despesa_adicional,
            sequencial_tabela_preco, ordem_carregamento, data_emissao, expedido, local_expedicao, cobrar_frete_venda)
SELECT p.ped, p.ped + 500000, p.rom, 26, p.cliente, 'A', 'CO', 0, 25001, 2, 0, 1, 1,
       date_trunc('day', LOCALTIMESTAMP(0)), 1, 'L', p.cobrar
  FROM (VALUES (26511, 26501, 26001, 1), (26512, 26501, 26002, 0), (26521, 26502, 26003, 0),
               (26531, 26503, 26001, 0), (26541, 26504, 26003, 1))
       AS p(ped, rom, cliente, cobrar);

INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
            quantidade_original, quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto,
            expedido, modo_embarque, tipo_unidade_medida, valor_unitario, cancelado)
VALUES (26611, 26511, 26001, 3500, 3500, 8750, 3500, 8750, 9000, 1, 'B', 'P', 80, 0),
       (26612, 26512, 26001, 2700, 2700, 6750, 2700, 6750, 7000, 1, 'B', 'P', 80, 0),
       (26621, 26521, 26001, 3120, 3120, 7800, 3120, 7800, 8000, 1, 'B', 'P', 80, 0),
       (26631, 26531, 26001, 400, 400, 1000, 400, 1000, 1040, 1, 'B', 'P', 80, 0),
       (26641, 26541, 26001, 2000, 2000, 5000, 2000, 5000, 5200, 1, 'B', 'P', 80, 0);
