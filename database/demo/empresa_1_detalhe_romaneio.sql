-- Demo data of the load-list detail screen (keys 25000-25999), all of the
-- current company "FRIG" (1) and dated today: carriers active and inactive,
-- vehicles with full, driver-only and no crew, weighings of several ages,
-- CT-e orders in each state, clients with per-order and per-day limits and a
-- head office, products with NCM and EAN, a sealed and an invoiced load list.

INSERT INTO kaldo_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao)
VALUES (0, 'Contratação do Frete por conta do Remetente (CIF)'),
       (1, 'Contratação do Frete por conta do Destinatário (FOB)'),
       (2, 'Contratação do Frete por conta de Terceiros'),
       (3, 'Transporte Próprio por conta do Remetente'),
       (4, 'Transporte Próprio por conta do Destinatário'),
       (9, 'Sem Ocorrência de Transporte')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.estado (uf, nome)
SELECT u, u FROM unnest(ARRAY['AC','AL','AP','AM','BA','CE','DF','ES','GO','MA','MT','MS','MG','PA','PB','PR','PE',
                              'PI','RJ','RN','RS','RO','RR','SC','SP','SE','TO','EX']) u
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.cep (cep, logradouro)
VALUES ('78000-000', 'Rodovia BR-364'), ('78005-100', 'Avenida do CPA'), ('78110-200', 'Rua Treze de Junho'),
       ('79002-300', 'Rua Catorze de Julho')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_ven.tipo_operacao_transp (id_tipo_operacao_transp, codigo_integracao_multicte, descricao)
VALUES (25001, '01', 'Normal'), (25002, '02', 'Subcontratação')
ON CONFLICT DO NOTHING;
UPDATE kaldo.config_kaldo SET mascara_cnpj = '99.999.999/9999-99;0;_', metodo_expedicao = 'M',
       utiliza_replicacao_dados = 'N';
UPDATE kaldo_fis.empresa SET cgc = cnpj WHERE cgc IS NULL;
UPDATE kaldo_ven.parametros SET tipo_carga = '03', preencher_cep_automaticamente = 1 WHERE codigo_empresa = 1;

-- Entities of carriers, crew and clients.
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, tipo_entidade, nome)
VALUES (25001, 1, 'T', 'Transportadora Pantaneira Ltda'), (25002, 0, 'T', 'Fretes Cuiabá ME'),
       (25003, 1, 'T', 'Rodoviário Araguaia Ltda'),
       (25011, 1, 'F', 'Carlos Alberto Moreira'), (25012, 1, 'F', 'Pedro Henrique Lima'),
       (25013, 0, 'F', 'Antônio Ferreira'),
       (25021, 1, 'C', 'Mercado Central Ltda'), (25022, 1, 'C', 'Atacadão do Norte Ltda'),
       (25023, 1, 'C', 'Rede Boa Compra Filial Várzea Grande'), (25024, 1, 'C', 'Rede Boa Compra Matriz'),
       (25025, 1, 'E', 'Importadora Asunción S.A.')
ON CONFLICT DO NOTHING;

INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, cnpj, cgc, cidade, uf, id_entidade,
            gerar_conhecimento_transporte, mdfe_gerar, gera_mdfe_automatico)
VALUES (25001, 'Transportadora Pantaneira Ltda', '25.001.000/0001-10', '25.001.000/0001-10', 'Cuiabá', 'MT',
        25001, 1, 1, 1),
       (25002, 'Fretes Cuiabá ME', '25.002.000/0001-20', '25.002.000/0001-20', 'Cuiabá', 'MT', 25002, 0, 0, 0),
       (25003, 'Rodoviário Araguaia Ltda', '25.003.000/0001-30', '25.003.000/0001-30', 'Barra do Garças', 'MT',
        25003, 0, 0, 0);

INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, nome, cpf, id_entidade)
VALUES ('MOT25001', 25001, 'Carlos Alberto Moreira', '251.001.001-01', 25011),
       ('ENT25002', 25002, 'Pedro Henrique Lima', '251.002.002-02', 25012),
       ('MOT25003', 25003, 'Antônio Ferreira', '251.003.003-03', 25013);

INSERT INTO kaldo_fro.equipamento (codigo_equipamento, descricao, numero_placa, placa_carreta, uf_placa,
            capacidade_carga, ativo_inativo, condicao_equipamento)
VALUES (25001, 'Volvo FH 540 baú frigorífico', 'QBA-2E25', NULL, 'MT', 30000, 'A', 'P'),
       (25002, 'Scania P360 frigorífico', 'QBB-3F36', NULL, 'MT', 18000, 'A', 'T'),
       (25003, 'Mercedes Atego 2430', 'QBC-4G47', 'QBC-9Z99', 'MT', 14000, 'A', 'T'),
       (25004, 'Ford Cargo 1719', 'QBD-5H58', NULL, 'MT', 9000, 'I', 'P');
INSERT INTO kaldo_ven.parametro_equipamento (codigo_equipamento, codigo_motorista, codigo_entregador)
VALUES (25001, 25001, 25002), (25002, 25001, NULL);

INSERT INTO kaldo_ven.setor_entrega (codigo_setor_entrega, id_setor_entrega, descricao)
VALUES (25001, 25901, 'Cuiabá Centro-Norte'), (25002, 25902, 'Várzea Grande');

-- Products: NCM, the material's bar code, EANs inside and outside the
-- homologated range, and a product of nature 'M'.
INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm)
VALUES (25001, '02062900'), (25002, '02013000');
INSERT INTO kaldo_mat.material (codigo_material, tipo_material, codigo_barras, padrao_codigo_barras)
VALUES (25001, 'M', '7890000250013', 'EAN13'), (25002, 'M', NULL, NULL), (25003, 'S', '7890000250037', 'EAN13');
-- Units: the weight unit (codigo_unidade_peso) and the sale unit
-- (codigo_unidade_medida); unidade is the delivery-order report's.
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, codigo_produto, descricao, unidade,
            peso_liquido, peso_bruto, inf_peso_bruto_fecha_romaneio, tipo_classificacao, id_classificacao_fiscal,
            natureza, codigo_unidade_peso, codigo_unidade_medida)
VALUES (25001, 25001, '25001', 'Costela bovina com osso', 'KG', 1, 1.05, 0, 'CCO', 25001, 'P', 'KG', 'PC'),
       (25002, 25002, '25002', 'Alcatra bovina embalada', 'KG', 20, 20.6, 0, 'CSO', 25002, 'P', 'KG', 'CX'),
       (25003, 25003, '25003', 'Caixa de papelão 20 kg', 'UN', 0.4, 0.4, 0, NULL, NULL, 'M', NULL, 'UN'),
       (25004, 25002, '25004', 'Miúdos bovinos congelados', 'KG', 1, 1, 1, 'MIU', NULL, 'P', 'KG', 'KG');
INSERT INTO kaldo_ven.produto_ean (sequencial_produto, codigo_empresa, ean, padrao)
VALUES (25002, 1, '7891230000050', 'EAN13'), (25002, 1, '7891230000150', 'EAN13'),
       (25003, 1, '7891230000999', 'EAN13'), (25001, 1, '7891230000120', 'EAN13');
INSERT INTO kaldo_mat.ean_homologado (id_ean_homologado, codigo_empresa, padrao, prefixo_contrato, faixa_inicial,
            faixa_final)
VALUES (25001, 1, 'EAN13', '7891230', 100, 199);

-- Clients: per-order and per-day limits, a branch of a head office, an exporter.
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantasia, cnpj, inscricao_estadual,
            cidade, uf, cep, tipo_pessoa, descricao_situacao, limite_credito, limite_pedido, tipo_limite_pedido,
            bloqueio_limite, cgc_matriz, ignorar_limite_credito_matriz)
VALUES (25001, 25021, 'Mercado Central Ltda', 'Mercado Central', '25.021.000/0001-01', '13.131.250-1', 'Cuiabá',
        'MT', '78005-100', 'J', 'Liberado', 100000, 8000, 'P', 1, NULL, 0),
       (25002, 25022, 'Atacadão do Norte Ltda', 'Atacadão do Norte', '25.022.000/0001-02', '13.131.250-2',
        'Cuiabá', 'MT', '78110-200', 'J', 'Liberado', 50000, 6000, 'D', 1, NULL, 0),
       (25003, 25023, 'Rede Boa Compra Filial Várzea Grande', 'Boa Compra VG', '25.023.000/0002-03',
        '13.131.250-3', 'Várzea Grande', 'MT', '78110-200', 'J', 'Liberado', 20000, 2000, 'P', 1,
        '25.024.000/0001-04', 0),
       (25004, 25024, 'Rede Boa Compra Matriz', 'Boa Compra', '25.024.000/0001-04', '13.131.250-4', 'Cuiabá', 'MT',
        '78005-100', 'J', 'Liberado', 200000, 30000, 'P', 1, NULL, 0),
       (25005, 25025, 'Importadora Asunción S.A.', 'Asunción', NULL, NULL, 'Asunción', 'EX', NULL, 'J',
        'Liberado', 0, 0, 'P', 0, NULL, 0);
INSERT INTO kaldo_fin.saldo_devedor_cliente (codigo_cliente, valor_debito)
VALUES (25001, 12500), (25002, 1000), (25003, 500), (25004, 40000);
-- The replicated history of the first client: an older and the newest refresh.
INSERT INTO kaldo_ven.historico_limite_credito_rpl (id_historico_limite_credito, codigo_cliente, data_atualizacao,
            valor_credito_total, valor_debito_financeiro, valor_debito_pedidos_pendentes, valor_debito_total,
            valor_disponivel, observacao_atualizacao, situacao_atualizacao)
VALUES (25001, 25001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 90000, 10000, 5000, 15000, 75000,
        'LIMITE ATUALIZADO', 1),
       (25002, 25001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 100000, 12500, 6000, 18500, 81500,
        'LIMITE ATUALIZADO', 1);

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, ativa, obriga_conferencia_pesagem,
            gera_doc_sem_validade_fiscal, codigo_modelo, bloqueio_por_limite, tolerancia, venda_exportacao_indireta)
VALUES (25001, 1, 0, 0, '55', 1, 10, 0);
UPDATE kaldo_ven.categoria_pedido SET descricao = 'Venda Atacado' WHERE sequencial_categoria_pedido = 25001;

-- Weighings: today, three days old at midnight, older, cancelled, and one
-- shared by a master load list and its child.
INSERT INTO kaldo_pec.categoria_pesagem (id_categoria_pesagem, descricao, confere_faturamento)
VALUES (25001, 'Expedição', 1)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_pec.pesagem (id_pesagem, codigo_empresa, placa, uf_placa, tara, peso_bruto, peso_liquido, cancelado,
            data_criacao, data_tara, id_categoria_pesagem, observacao)
VALUES (25001, 1, 'QBA2E25', 'MT', 15200, 38400, 23200, 0, date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours', 25001, 'Carregamento manhã'),
       (25002, 1, 'QBB3F36', 'MT', 11800, 27900, 16100, 0, date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 25001, NULL),
       (25003, 1, 'QBC4G47', 'MT', 9900, 21000, 11100, 0, date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days', 25001, NULL),
       (25004, 1, 'QBD5H58', 'GO', 8700, 17000, 8300, 1, date_trunc('day', LOCALTIMESTAMP(0)) + interval '6 hours',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '6 hours', 25001, 'Cancelada'),
       (25005, 1, 'QBE6J69', 'MS', 14100, 36000, 21900, 0, date_trunc('day', LOCALTIMESTAMP(0)) + interval '5 hours',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '5 hours', 25001, 'Mestre e filho');

-- CT-e orders of the carriers: open, in progress without balance, closed,
-- cancelled, and an open one of another carrier.
INSERT INTO kaldo_fis.cte_pedido (id_cte_pedido, data_emissao, id_remetente, id_entidade_emitente, situacao,
            codigo_empresa, valor, valor_utilizado)
VALUES (25001, date_trunc('day', LOCALTIMESTAMP(0)), 25021, 25001, 'P', 1, 5000, 0),
       (25002, date_trunc('day', LOCALTIMESTAMP(0)), 25021, 25001, 'A', 1, 1000, 1000),
       (25003, date_trunc('day', LOCALTIMESTAMP(0)), 25021, 25001, 'F', 1, 1000, 200),
       (25004, date_trunc('day', LOCALTIMESTAMP(0)), 25021, 25001, 'C', 1, 1000, 0),
       (25005, date_trunc('day', LOCALTIMESTAMP(0)), 25022, 25003, 'P', 1, 3000, 0);

-- Load lists of today. 25001: open; 25002: sealed; 25003: invoiced;
-- 25004: own transport without freight charged; 25005: no modality;
-- 25006: an exporter's order; 25010 and 25011: a master and its child.
INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, transbordo_carga,
            placa_veiculo, uf_placa, numero_lacre, codigo_modalidade_frete, sequencial_transportadora,
            codigo_veiculo, codigo_motorista, codigo_entregador, sequencial_romaneio_mestre, id_pesagem,
            local_expedicao, expedido, frete, observacoes)
SELECT r.seq, 1, date_trunc('day', LOCALTIMESTAMP(0)) + interval '6 hours',
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '10 hours', 'A', 0, r.placa, r.uf, r.lacre, r.modalidade,
       r.transp, r.veiculo, r.motorista, r.entregador, r.mestre, r.pesagem, 'L', 1, 'C', r.obs
  FROM (VALUES (25001, 'QBA2E25', 'MT', NULL, 0, 25001, 25001, 25001, 25002, NULL, NULL, 'Entrega centro'),
               (25002, 'QBB3F36', 'MT', '0025002', 0, 25001, 25002, 25001, NULL, NULL, NULL, 'Lacrado'),
               (25003, 'QBC4G47', 'MT', '0025003', 0, 25003, 25003, 25001, NULL, NULL, NULL, 'Faturado'),
               (25004, NULL, NULL, NULL, 3, 25003, NULL, NULL, NULL, NULL, NULL, 'Transporte próprio'),
               (25005, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'Sem modalidade'),
               (25006, 'ABC1234', 'EX', NULL, 0, 25003, NULL, NULL, NULL, NULL, NULL, 'Exportação'),
               (25010, 'QBE6J69', 'MS', NULL, 0, 25003, NULL, NULL, NULL, NULL, 25005, 'Mestre'),
               (25011, 'QBE6J69', 'MS', NULL, 0, 25003, NULL, NULL, NULL, 25010, 25005, 'Filho'))
       AS r(seq, placa, uf, lacre, modalidade, transp, veiculo, motorista, entregador, mestre, pesagem, obs);

INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
            situacao, tipo_cobranca, reentrega, sequencial_categoria_pedido, codigo_representante, despesa_adicional,
            sequencial_tabela_preco, ordem_carregamento, data_emissao, expedido, local_expedicao, cobrar_frete_venda)
SELECT p.ped, p.ped + 500000, p.rom, 1, p.cliente, p.situacao, 'CO', 0, 25001, 2, 0, 1, p.ordem,
       date_trunc('day', LOCALTIMESTAMP(0)), 1, 'L', 0
  FROM (VALUES (25101, 25001, 25001, 'A', 2), (25102, 25001, 25002, 'A', 1),
               (25201, 25002, 25001, 'A', 1), (25301, 25003, 25004, 'F', 1),
               (25401, 25004, 25002, 'A', 1), (25501, 25005, 25003, 'A', 1),
               (25601, 25006, 25005, 'A', 1), (25901, 25010, 25001, 'A', 1),
               (25911, 25011, 25002, 'A', 1))
       AS p(ped, rom, cliente, situacao, ordem);

-- Items shipped without reader ('B'): weights typed on the screen.
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
            quantidade_original, quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto,
            expedido, modo_embarque, tipo_unidade_medida, valor_unitario, cancelado)
SELECT i.item, i.ped, i.produto, i.qtd, i.qtd, i.qtd, i.exp, i.peso, NULL, 1, 'B', 'P', i.preco, 0
  FROM (VALUES (25111, 25101, 25001, 400, 40, 400, 12.50),
               (25112, 25101, 25002, 100, 5, 100, 31.00),
               (25121, 25102, 25002, 150, 7, 150, 30.00),
               (25211, 25201, 25001, 300, 30, 300, 12.50),
               (25311, 25301, 25001, 200, 20, 200, 12.50),
               (25411, 25401, 25002, 80, 4, 80, 30.00),
               (25511, 25501, 25002, 60, 3, 60, 30.00),
               (25611, 25601, 25001, 500, 50, 500, 9.00),
               (25951, 25901, 25001, 250, 25, 250, 12.50),
               (25961, 25911, 25002, 90, 4, 90, 30.00))
       AS i(item, ped, produto, qtd, exp, peso, preco);

-- The invoiced load list's note.
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio, codigo_empresa, codigo_cliente,
            sequencial_pedido, sequencial_transportadora, numero_nota, origem, situacao, data_saida, valor_total, uf,
            uf_dest)
VALUES (25031, 25003, 1, 25004, 25301, 25003, 25031, 'A', 'G', date_trunc('day', LOCALTIMESTAMP(0)), 2500, 'MT',
        'MT');
