-- Demo data of closing a load list (keys 26000-26999), company "FRIG" (1),
-- dated today: 26001 open with a weighed item and a missing one, 26002 own
-- transport without freight charged, 26003 sealed with an invoiced order.
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, codigo_produto, descricao, unidade,
            peso_liquido, peso_bruto, inf_peso_bruto_fecha_romaneio, natureza)
VALUES (26001, 25002, '26001', 'Picanha bovina porcionada', 'KG', 2.5, 2.6, 0, 'P');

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
