-- Demo of an incoming item's financial distribution (company 1364, after
-- empresa_1364_editor_item_entrada.sql). Keys 137901-137999.
--   Accounts (all of commitment group 137901): 137901 with a cost centre and
--   one allowed cost object, 137902 with a cost centre and two, 137903
--   without a cost centre.
--   Assets: fleet truck 137901 (active) and 137902 (inactive); industrial
--   objects 137903, 137904 (written off), 137905 (of company 137962) and
--   137906 (without a cost object).
--   Service orders: industrial 137901 open and 137902 closed; fleet 137901
--   open and 137902 closed, both of truck 137901.
--   Trip 137901 with two expenses; prorating table 137901 of 60/40.
INSERT INTO kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (137901, 'Despesas Diretas', 'D');
INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, codigo_conta_contabil) VALUES
  (137901, 'Manutenção de Frota', 137901, 137901), (137902, 'Material de Consumo', 137901, 137902),
  (137903, 'Despesas Gerais', 137901, 137903);
INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo,
            codigo_grupo_empenho) VALUES
  (137901, 1364, '137901', 'Manutenção de Frota', 1, 137901), (137902, 1364, '137902', 'Material de Consumo', 1, 137901),
  (137903, 1364, '137903', 'Despesas Gerais', 0, 137901);
INSERT INTO kaldo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES
  (137901, 'Frota Pesada'), (137902, 'Oficina Mecânica'), (137903, 'Caldeiraria');
INSERT INTO kaldo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (137901, 137901), (137902, 137901), (137902, 137902);
INSERT INTO kaldo_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES
  (137901, 1364, 137901), (137902, 1364, 137901), (137902, 1364, 137902), (137903, 1364, 137903);
INSERT INTO kaldo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)
SELECT v.o, f.codigo_funcionario FROM kaldo_rh.funcionario f, (VALUES (137901), (137902), (137903)) v(o)
 WHERE f.username = 'KALDO_DEMO' AND f.codigo_funcionario IS NOT NULL;

INSERT INTO kaldo_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa, codigo_objeto_custo, data_baixa) VALUES
  (137901, 137901, 'Caminhão VW 24.280', 1364, 137901, NULL),
  (137902, 137902, 'Caminhão Ford Cargo 1317', 1364, 137901, NULL),
  (137903, 137903, 'Caldeira a Vapor', 1364, 137903, NULL),
  (137904, 137904, 'Compressor de Ar', 1364, 137902, date '2025-06-30'),
  (137905, 137905, 'Empilhadeira Elétrica', 137962, 137902, NULL),
  (137906, 137906, 'Gerador Diesel', 1364, NULL, NULL);
INSERT INTO kaldo_fro.equipamento (codigo_equipamento, descricao, numero_placa, ativo_inativo, id_bem) VALUES
  (137901, 'Caminhão VW 24.280', 'ABC1D23', 'A', 137901), (137902, 'Caminhão Ford Cargo 1317', 'XYZ9K87', 'I', 137902);
INSERT INTO kaldo_man.objeto_industria (sequencial_objeto_industria, id_bem, descricao) VALUES
  (137901, 137903, 'Caldeira a Vapor'), (137902, 137904, 'Compressor de Ar'), (137903, 137905, 'Empilhadeira Elétrica'),
  (137904, 137906, 'Gerador Diesel');
INSERT INTO kaldo_man.ordem_servico (sequencial_ordem_servico, sequencial_objeto_industria, descricao_ordem_servico, data_abertura,
            data_encerramento) VALUES
  (137901, 137901, 'Revisão da caldeira', date '2026-11-03', NULL),
  (137902, 137901, 'Troca da válvula de segurança', date '2026-09-14', date '2026-09-20');
INSERT INTO kaldo_fro.ordem_servico (sequencial_ordem_servico, codigo_equipamento, data_abertura, data_encerramento) VALUES
  (137901, 137901, date '2026-12-01', NULL), (137902, 137901, date '2026-10-05', date '2026-10-09');

INSERT INTO kaldo_fis.cte_viagem (id_cte_viagem, codigo_empresa, data_viagem) VALUES (137901, 1364, timestamp '2026-12-10 08:00:00');
INSERT INTO kaldo_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, descricao, valor) VALUES
  (137901, 137901, 'Pedágio', 85.40), (137902, 137901, 'Diária do motorista', 120.00);

INSERT INTO kaldo_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (137901, 'Frota e Oficina');
INSERT INTO kaldo_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo, percentual)
VALUES (137901, 137901, 137902, 137901, 60), (137902, 137901, 137902, 137902, 40);
