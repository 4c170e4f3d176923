-- Demo of the documents an incoming note answers, on the detail screen:
-- company 1470, supplier 147001.
-- Expense contracts (category 147001): contract 147001 has instalment "1/3"
-- (title 147001, due in 10 days, open), "2/3" (title 147002, open, paid by
-- note 147002, one with warnings) and "3/3" (title 147003, written off); contract 147002's
-- only open instalment (title 147004) is paid by note 147007 (warnings), so that
-- contract has nothing pending. Open note 147001 takes the contracts.
-- Purchase orders (category 147002): note 147003 has items of materials
-- 147001 and 147002 and is linked to order 2026/147001, whose only item is of
-- material 147001; note 147008 has an item of material 147001 and no order.
-- Occurrence reports: report 147001 (order 147001, paid by card "CT") is
-- note 147004's; report 147002 (order 147002, bank slip "BO") note 147005's;
-- report 147003 (order 147001, operation "R") note 147006's, which therefore
-- has none.
-- Agents' commission closings, counted from today 10:00: closing 147001 of
-- agent 147001 (the supplier's entity, 11:00, calculated) is free; 147002 is
-- of agent 147002, another entity; 147003 was made at 09:00; 147004 has no
-- calculation; 147005 is settled by note 147007.
-- Purchase closings, counted from today 10:00, of commission kind 147001
-- (no title of its own; 147002 makes one): 147001 "CG" of the supplier's
-- entity (11:00, calculated) is free; 147002 "CG" is of entity 147002;
-- 147003 "CG" was made at 09:00; 147004 "FG" has origin "E" and no
-- calculation; 147005 "CG" is of kind 147002.
-- Physical receptions of the supplier's entity: 147001 is free; 147002 is
-- taken by note 147008; 147003 answers note 7003 series 1 by its number;
-- 147004 is of company 1360.
-- Purchase-order links (categories 147002, and 147004 which checks the
-- orders' emission): supplier 147001 (head office, CNPJ ...0101) and its
-- branch 147003 (...0282) form a group; 147004 is another supplier. Orders
-- sent and approved with open items: 2026/147002 "  OC-147002 " (blanks
-- around its number) of 147001, emitted 7 days ago, goods (3 x 50,00 of
-- 147001) and a service (1 x 80,00 of 147003) with discount 15,00, IPI
-- 12,00 and additions 5,00, its process 2026/147001 quoted at "30/60 dias";
-- 2026/147003 "OC-147003" of the branch, 10 x 5,00 of 147002, paid by
-- "Boleto" and "Depósito"; 2026/147004 "OC-147004" of 147001 emitted 3 days
-- ago, 1 x 40,00 of 147002; 2026/147005 "OC-147005" of supplier 147004;
-- 2026/147006 "OC-147006" written off; 2026/147008 "OC-147008" of 147001 is
-- company 1360's. Open notes without items: 147009
-- (emitted today) and 147011 (emitted 10 days ago) of category 147002,
-- 147010 (emitted 10 days ago) of category 147004. The company counts the
-- orders' discounts into the note. Requesters: employee 147001 (active
-- entity 147010) and 147002 (inactive entity 147011).
-- Returns (category 147003, reports asked, the return note not printed, so
-- a linked report is marked taken; 147005 prints it): open note 147012 of
-- customer 147001 (head office, CNPJ ...0500) without date or reports, and
-- 147013 of category 147005. Free reports of company 1470: 147004 of
-- customer 147001, order 147003 paid by card, 10 KG x 12,50; 147005 of the
-- customer's branch 147002, order 147004 by bank slip, 4 UN x 20,00 (and
-- 2 UN x 20,00 more of the same product at the same price); 147006 without
-- items; 147007 of operation "R"; 147008 of company 1360. Cattle orders:
-- 147001 (15.000,00, rancher 147001 "Fazenda Boa Vista") and 147002 of no
-- value. Fuel orders of trip 147001 of supplier 147001: 42 is free, 43
-- cancelled, 44 another supplier's, 45 taken by note 147011. Note 147014 is
-- supplier 147004's. Open note 147015 of category 147006 demands cattle orders
-- and has none.
-- Keys 1470, 147001-147099.
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, codigo_pais, id_pais) VALUES
  (1470, 'Comercial Demonstração Documentos', '14700000000150', 'SP', 'Campinas', 55, 55);
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 1470);
INSERT INTO kaldo_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES (1470, 0);
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor, fluxo_entrada)
VALUES (1470, 0, 2, 0, 'EN');

INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, razao_social, cpf_cnpj, uf, tipo_entidade, id_pais) VALUES
  (147001, 1, 'Serviços Paulista', 'Serviços Paulista Ltda', '47000000000101', 'SP', 'F', 55);
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao, endereco, nome_fantasia) VALUES
  (147001, 147001, 'Serviços Paulista Ltda', '47000000000101', 'SP', 'A', 'Rua das Palmeiras, 70', 'Paulista');
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, razao_social, cpf_cnpj, uf, tipo_entidade, id_pais) VALUES
  (147021, 1, 'Ferragens Bandeirantes', 'Ferragens Bandeirantes Ltda', '47000000000363', 'SP', 'J', 55);
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, cgc_matriz, uf, situacao, endereco, nome_fantasia)
VALUES (147003, 147001, 'Serviços Paulista Ltda - Filial Campinas', '47000000000282', '47000000000101', 'SP', 'A',
        'Av. Norte, 12', 'Paulista Campinas'),
       (147004, 147021, 'Ferragens Bandeirantes Ltda', '47000000000363', NULL, 'SP', 'A', 'Rua Sete, 7', 'Bandeirantes');

INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
            id_modelo_documento_efd, ativa, utiliza_permissao_usuario, devolucao, imprime_nota_devolucao, frete, livro_fiscal,
            contrato_despesa)
VALUES (147001, 'Despesas de Contrato', 'N', 136055, 1, 0, 0, 0, 0, 1, 1),
       (147002, 'Compra por Ordem de Compra', 'S', 136055, 1, 0, 0, 0, 0, 1, 0),
       (147003, 'Devolução de Venda', 'S', 136055, 1, 0, 1, 0, 0, 1, 0);
INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
            id_modelo_documento_efd, ativa, utiliza_permissao_usuario, devolucao, imprime_nota_devolucao, frete, livro_fiscal,
            contrato_despesa, validar_emissao_ordem_compra)
VALUES (147004, 'Compra com Emissão Conferida', 'S', 136055, 1, 0, 0, 0, 0, 1, 0, 1);

INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES
  (147001, 'Óleo Hidráulico 20L', 'UN'), (147002, 'Graxa Azul 1KG', 'UN')
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, tipo_material, codigo_almoxarifado) VALUES
  (147003, 'Manutenção Preventiva', 'SV', 'S', NULL)
ON CONFLICT (codigo_material) DO NOTHING;

INSERT INTO kaldo_fin.contrato (id_contrato, descricao, id_tipo_contrato, codigo_fornecedor, data_emissao, valor) VALUES
  (147001, 'Manutenção de Empilhadeiras', NULL, 147001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '60 days', 1500.00),
  (147002, 'Locação de Galpão', NULL, 147001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '60 days', 800.00);
INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, id_contrato, numero_titulo,
                                    data_vencimento, valor, data_baixa)
VALUES (147001, 1470, 147001, 147001, '1/3', date_trunc('day', LOCALTIMESTAMP(0)) + interval '10 days', 500.00, NULL),
       (147002, 1470, 147001, 147001, '2/3', date_trunc('day', LOCALTIMESTAMP(0)) + interval '40 days', 500.00, NULL),
       (147003, 1470, 147001, 147001, '3/3', date_trunc('day', LOCALTIMESTAMP(0)) - interval '20 days', 500.00,
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '20 days'),
       (147004, 1470, 147001, 147002, '1/1', date_trunc('day', LOCALTIMESTAMP(0)) + interval '5 days', 800.00, NULL);

INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, situacao, origem, conferida, valor_total,
            total_produtos, id_contrato, sequencial_titulo_pagar, vencimento_parcela)
VALUES (147001, 1470, 7001, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        147001, 147001, 'A', 'M', 'N', 500.00, 500.00, NULL, NULL, NULL),
       (147002, 1470, 7002, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days',
        date_trunc('day', LOCALTIMESTAMP(0)), 147001, 147001, 'V', 'M', 'S', 500.00, 500.00,
        147001, 147002, date_trunc('day', LOCALTIMESTAMP(0)) + interval '40 days'),
       (147003, 1470, 7003, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        147001, 147002, 'A', 'M', 'N', 300.00, 300.00, NULL, NULL, NULL),
       (147004, 1470, 7004, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        147001, 147003, 'A', 'M', 'N', 120.00, 120.00, NULL, NULL, NULL),
       (147005, 1470, 7005, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        147001, 147003, 'A', 'M', 'N', 90.00, 90.00, NULL, NULL, NULL),
       (147006, 1470, 7006, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        147001, 147003, 'A', 'M', 'N', 60.00, 60.00, NULL, NULL, NULL),
       (147007, 1470, 7007, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days',
        date_trunc('day', LOCALTIMESTAMP(0)), 147001, 147001, 'V', 'M', 'S', 800.00, 800.00,
        147002, 147004, date_trunc('day', LOCALTIMESTAMP(0)) + interval '5 days'),
       (147008, 1470, 7008, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        147001, 147002, 'A', 'M', 'N', 100.00, 100.00, NULL, NULL, NULL),
       (147009, 1470, 7009, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        147001, 147002, 'A', 'M', 'N', 0, 0, NULL, NULL, NULL),
       (147010, 1470, 7010, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days',
        date_trunc('day', LOCALTIMESTAMP(0)), 147001, 147004, 'A', 'M', 'N', 0, 0, NULL, NULL, NULL),
       (147011, 1470, 7011, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days',
        date_trunc('day', LOCALTIMESTAMP(0)), 147001, 147002, 'A', 'M', 'N', 0, 0, NULL, NULL, NULL);

INSERT INTO kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (147001, 1470, 'Almoxarifado Geral');
INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
                                    quantidade, codigo_unidade_medida, valor_unitario, valor_total)
VALUES (147001, 147003, 147001, 147001, 2, 'UN', 100.00, 200.00),
       (147002, 147003, 147002, 147001, 4, 'UN', 25.00, 100.00),
       (147003, 147008, 147001, 147001, 1, 'UN', 100.00, 100.00);

INSERT INTO kaldo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, codigo_fornecedor,
                                    data_emissao, valor_total, enviada, aprovado, id_integracao, ano_processo, numero_processo,
                                    previsao_entrega, valor_descontos, ipi, valor_acrescimos)
VALUES (2026, 147001, 'OC-147001', 1470, 147001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '7 days', 200.00, 1, 'S',
        NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (2026, 147002, '  OC-147002 ', 1470, 147001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '7 days', 230.00, 1, 'S',
        'NB-7702', 2026, 147001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 15.00, 12.00, 5.00),
       (2026, 147003, 'OC-147003', 1470, 147003, date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days', 50.00, 1, 'S',
        NULL, NULL, NULL, date_trunc('day', LOCALTIMESTAMP(0)) + interval '5 days', NULL, NULL, NULL),
       (2026, 147004, 'OC-147004', 1470, 147001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 40.00, 1, 'S',
        NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (2026, 147005, 'OC-147005', 1470, 147004, date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 60.00, 1, 'S',
        NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO kaldo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, codigo_fornecedor,
                                    data_emissao, valor_total, enviada, aprovado, data_baixa)
VALUES (2026, 147006, 'OC-147006', 1470, 147001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '30 days', 70.00, 1, 'S',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day');
INSERT INTO kaldo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade,
                                   valor_total, aprovado, valor_unitario, quantidade_recebida, frete, valor_icms_st, valor_ipi,
                                   desconto_valor, acrescimo_valor)
VALUES (147001, 2026, 147001, 147001, 2, 200.00, 1, 100.00, 0, 4.00, 1.50, 2.50, 0, 0),
       (147002, 2026, 147002, 147001, 3, 150.00, 1, 50.00, 0, NULL, NULL, 12.00, 10.00, 5.00),
       (147003, 2026, 147002, 147003, 1, 80.00, 1, 80.00, 0, NULL, NULL, NULL, 5.00, NULL),
       (147004, 2026, 147003, 147002, 10, 50.00, 1, 5.00, 0, NULL, NULL, NULL, NULL, NULL),
       (147005, 2026, 147004, 147002, 1, 40.00, 1, 40.00, 0, NULL, NULL, NULL, NULL, NULL),
       (147006, 2026, 147005, 147002, 2, 60.00, 1, 30.00, 0, NULL, NULL, NULL, NULL, NULL),
       (147007, 2026, 147006, 147002, 2, 70.00, 1, 35.00, 0, NULL, NULL, NULL, NULL, NULL);
INSERT INTO kaldo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao) VALUES (147001, '30/60 dias');
INSERT INTO kaldo_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) VALUES (147001, 2026, 147001);
INSERT INTO kaldo_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor,
                                                 id_condicao_pagamento_compra)
VALUES (147001, 147001, 147004, NULL), (147002, 147001, 147001, 147001);
INSERT INTO kaldo_mat.forma_pagamento (id_forma_pagamento, descricao, dias) VALUES
  (147001, 'Boleto', 28), (147002, 'Depósito', 0);
INSERT INTO kaldo_mat.ordem_compra_forma_pagamento (ano_ordem_compra, numero_ordem_compra, id_forma_pagamento) VALUES
  (2026, 147003, 147002), (2026, 147003, 147001);
INSERT INTO kaldo_mat.parametro_materiais (codigo_empresa, considera_desc_oc_ne) VALUES (1470, 1);
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, razao_social, cpf_cnpj, uf, tipo_entidade, id_pais) VALUES
  (147010, 1, 'Ana Compradora', 'Ana Compradora', '47000000010', 'SP', 'F', 55),
  (147011, 0, 'Bruno Desligado', 'Bruno Desligado', '47000000011', 'SP', 'F', 55);
INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, id_entidade, nome) VALUES
  ('ANA_COMPRAS', 147001, 147010, 'Ana Compradora'), ('BRUNO_COMPRAS', 147002, 147011, 'Bruno Desligado');
INSERT INTO kaldo_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
VALUES (147003, 2026, 147001);

INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo, descricao) VALUES
  (147001, 'CT', 'Cartão de Crédito'), (147002, 'BO', 'Boleto Bancário');
INSERT INTO kaldo_ven.pedido (sequencial_pedido, codigo_empresa, id_especie_cobranca) VALUES
  (147001, 1470, 147001), (147002, 1470, 147002);
INSERT INTO kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, sequencial_nota_entrada)
VALUES (147001, 147001, 'I', 147004), (147002, 147002, 'P', 147005), (147003, 147001, 'R', 147006);

UPDATE kaldo.config_kaldo SET inicio_fechamento_comissao = date_trunc('day', LOCALTIMESTAMP(0)) + interval '10 hours';
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, razao_social, cpf_cnpj, uf, tipo_entidade, id_pais) VALUES
  (147002, 1, 'Representações Norte', 'Representações Norte Ltda', '47000000000202', 'SP', 'J', 55);
INSERT INTO kaldo_fin.representante (codigo_representante, razao_social, nome_fantasia, id_entidade) VALUES
  (147001, 'Serviços Paulista Ltda', 'Paulista', 147001), (147002, 'Representações Norte Ltda', 'Norte', 147002);
INSERT INTO kaldo_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_empresa, codigo_representante, data_criacao,
                                             valor, id_historico_calculo_comissao)
VALUES (147001, 1470, 147001, date_trunc('day', LOCALTIMESTAMP(0)) + interval '11 hours', 350.00, 147001),
       (147002, 1470, 147002, date_trunc('day', LOCALTIMESTAMP(0)) + interval '11 hours', 420.00, 147002),
       (147003, 1470, 147001, date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours', 180.00, 147003),
       (147004, 1470, 147001, date_trunc('day', LOCALTIMESTAMP(0)) + interval '11 hours', 90.00, NULL),
       (147005, 1470, 147001, date_trunc('day', LOCALTIMESTAMP(0)) + interval '11 hours', 75.00, 147005);
UPDATE kaldo_mat.nota_entrada SET id_conta_corrente_agente = 147005 WHERE sequencial_nota_entrada = 147007;

UPDATE kaldo.config_kaldo SET ini_fechamento_comissao_compra = date_trunc('day', LOCALTIMESTAMP(0)) + interval '10 hours';
INSERT INTO kaldo_fin.especie_comissao (sequencial_especie_comissao, nome, operacao, gerar_titulo) VALUES
  (147001, 'Comissão de compra', 'C', 0), (147002, 'Comissão de compra com título', 'C', 1);
INSERT INTO kaldo_ven.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, sequencial_especie_comissao, data_criacao,
                                              tipo, id_historico_comissao_entidade, origem, valor)
VALUES (147001, 147001, 147001, date_trunc('day', LOCALTIMESTAMP(0)) + interval '11 hours', 'CG', 147001, NULL, 210.00),
       (147002, 147002, 147001, date_trunc('day', LOCALTIMESTAMP(0)) + interval '11 hours', 'CG', 147002, NULL, 130.00),
       (147003, 147001, 147001, date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours', 'CG', 147003, NULL, 60.00),
       (147004, 147001, 147001, date_trunc('day', LOCALTIMESTAMP(0)) + interval '11 hours', 'FG', NULL, 'E', 95.00),
       (147005, 147001, 147002, date_trunc('day', LOCALTIMESTAMP(0)) + interval '11 hours', 'CG', 147005, NULL, 40.00);

INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, numero_nota_entrada, serie, id_entidade)
VALUES (147001, 1470, date_trunc('day', LOCALTIMESTAMP(0)), NULL, NULL, 147001),
       (147002, 1470, date_trunc('day', LOCALTIMESTAMP(0)), NULL, NULL, 147001),
       (147003, 1470, date_trunc('day', LOCALTIMESTAMP(0)), 7003, '1', 147001),
       (147004, 1360, date_trunc('day', LOCALTIMESTAMP(0)), NULL, NULL, 147001);
UPDATE kaldo_mat.nota_entrada SET id_recepcao_produto = 147002 WHERE sequencial_nota_entrada = 147008;

INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
            id_modelo_documento_efd, ativa, utiliza_permissao_usuario, devolucao, imprime_nota_devolucao, frete, livro_fiscal,
            contrato_despesa, solicitar_boletim_ocorrencia)
VALUES (147005, 'Devolução com Nota Impressa', 'S', 136055, 1, 0, 1, 1, 0, 1, 0, 1);
UPDATE kaldo_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 1 WHERE sequencial_categoria_entrada = 147003;
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, razao_social, cpf_cnpj, uf, tipo_entidade, id_pais) VALUES
  (147030, 1, 'Mercado Central', 'Mercado Central Ltda', '47000000000500', 'SP', 'J', 55),
  (147031, 1, 'Mercado Central Loja 2', 'Mercado Central Ltda - Loja 2', '47000000000681', 'SP', 'J', 55);
INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cgc, cgc_matriz, uf, id_entidade) VALUES
  (147001, 'Mercado Central Ltda', '47000000000500', NULL, 'SP', 147030),
  (147002, 'Mercado Central Ltda - Loja 2', '47000000000681', '47000000000500', 'SP', 147031);
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_cliente, sequencial_categoria_entrada, situacao, origem, conferida, valor_total,
            total_produtos)
VALUES (147012, 1470, 7012, '1', 'NFE', NULL, date_trunc('day', LOCALTIMESTAMP(0)), 147001, 147003, 'A', 'M', 'N', 0, 0),
       (147013, 1470, 7013, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)), 147001,
        147005, 'A', 'M', 'N', 0, 0);
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, situacao, origem, conferida, valor_total,
            total_produtos)
VALUES (147014, 1470, 7014, '2', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '20 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '20 days', 147004, 147002, 'F', 'M', 'S', 60.00, 60.00);
INSERT INTO kaldo_ven.pedido (sequencial_pedido, codigo_empresa, id_especie_cobranca) VALUES
  (147003, 1470, 147001), (147004, 1470, 147002);
INSERT INTO kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, data, codigo_cliente,
            codigo_empresa, gera_recepcao_fisica, nota_entrada)
VALUES (147004, 147003, 'I', date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 147001, 1470, 1, 0),
       (147005, 147004, 'P', date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 147002, 1470, 0, 0),
       (147006, 147004, 'P', date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 147001, 1470, 0, 0),
       (147007, 147004, 'R', date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 147001, 1470, 0, 0),
       (147008, 147004, 'I', date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 147001, 1360, 0, 0);
INSERT INTO kaldo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_produto, quantidade,
            peso, valor_unitario, codigo_unidade_medida)
VALUES (147004, 147003, 147001, 2, 10, 12.50, 'KG'),
       (147005, 147004, 147002, 4, 3.2, 20.00, 'UN'),
       (147005, 147004, 147002, 2, 1.6, 20.00, 'UN'),
       (147007, 147004, 147002, 1, 1, 20.00, 'UN'),
       (147008, 147004, 147002, 1, 1, 20.00, 'UN');

INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, razao_social, cpf_cnpj, uf, tipo_entidade, id_pais) VALUES
  (147020, 1, 'João Pecuarista', 'João Pecuarista', '47000000020', 'MS', 'F', 55);
INSERT INTO kaldo_pec.pecuarista (id_pecuarista, id_entidade) VALUES (147001, 147020);
INSERT INTO kaldo_pec.propriedade_rural (id_propriedade_rural, descricao, cidade, uf, id_pecuarista) VALUES
  (147001, 'Fazenda Boa Vista', 'Campo Grande', 'MS', 147001);
INSERT INTO kaldo_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, sequencial_propriedade, data_compra, valor_total,
            data_emissao)
VALUES (147001, 1470, 147001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '4 days', 15000.00,
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '4 days'),
       (147002, 1470, 147001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 0,
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days');

INSERT INTO kaldo_fis.cte_viagem (id_cte_viagem, codigo_empresa, data_viagem, data_emissao) VALUES
  (147001, 1470, date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days');
INSERT INTO kaldo_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, codigo_ordem_abastecimento,
            codigo_fornecedor, data_cancelamento, sequencial_nota_entrada)
VALUES (147001, 147001, 42, 147001, NULL, NULL),
       (147002, 147001, 43, 147001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', NULL),
       (147003, 147001, 44, 147004, NULL, NULL),
       (147004, 147001, 45, 147001, NULL, 147011);

INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
            id_modelo_documento_efd, ativa, utiliza_permissao_usuario, devolucao, imprime_nota_devolucao, frete, livro_fiscal,
            contrato_despesa, exige_ordem_compra_animais)
VALUES (147006, 'Compra de Gado', 'S', 136055, 1, 0, 0, 0, 0, 1, 0, 1);
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, situacao, origem, conferida, valor_total,
            total_produtos)
VALUES (147015, 1470, 7015, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)), 147001,
        147006, 'A', 'M', 'N', 15000.00, 15000.00);

INSERT INTO kaldo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, codigo_fornecedor,
                                    data_emissao, valor_total, enviada, aprovado)
VALUES (2026, 147008, 'OC-147008', 1360, 147001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 25.00, 1, 'S');
INSERT INTO kaldo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade,
                                   valor_total, aprovado, valor_unitario, quantidade_recebida)
VALUES (147008, 2026, 147008, 147001, 1, 25.00, 1, 25.00, 0);
