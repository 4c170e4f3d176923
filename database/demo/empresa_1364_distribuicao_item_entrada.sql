-- Demo of an incoming item's financial distribution (company 1364, after
-- empresa_1364_editor_item_entrada.sql). Keys 136901-136999.
--   Accounts: 136901 with a cost centre and one allowed cost object, 136902
--   with a cost centre and two, 136903 without a cost centre.
--   Assets: fleet truck 136901 (active) and 136902 (inactive); industrial
--   objects 136903, 136904 (written off), 136905 (of company 136962) and
--   136906 (without a cost object).
--   Service orders: industrial 136901 open and 136902 closed; fleet 136901
--   open and 136902 closed, both of truck 136901.
--   Trip 136901 with two expenses; prorating table 136901 of 60/40.
INSERT INTO kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (136901, 'Despesas Diretas', 'D');
INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, codigo_conta_contabil) VALUES
  (136901, 'Manutenção de Frota', 136901, 136901), (136902, 'Material de Consumo', 136901, 136902),
  (136903, 'Despesas Gerais', 136901, 136903);
INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) VALUES
  (136901, 1364, '136901', 'Manutenção de Frota', 1), (136902, 1364, '136902', 'Material de Consumo', 1),
  (136903, 1364, '136903', 'Despesas Gerais', 0);
INSERT INTO kaldo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES
  (136901, 'Frota Pesada'), (136902, 'Oficina Mecânica'), (136903, 'Caldeiraria');
INSERT INTO kaldo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (136901, 136901), (136902, 136901), (136902, 136902);
INSERT INTO kaldo_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES
  (136901, 1364, 136901), (136902, 1364, 136901), (136902, 1364, 136902), (136903, 1364, 136903);
INSERT INTO kaldo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)
SELECT v.o, f.codigo_funcionario FROM kaldo_rh.funcionario f, (VALUES (136901), (136902), (136903)) v(o)
 WHERE f.username = 'KALDO_DEMO' AND f.codigo_funcionario IS NOT NULL;

INSERT INTO kaldo_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa, codigo_objeto_custo, data_baixa) VALUES
  (136901, 136901, 'Caminhão VW 24.280', 1364, 136901, NULL),
  (136902, 136902, 'Caminhão Ford Cargo 1317', 1364, 136901, NULL),
  (136903, 136903, 'Caldeira a Vapor', 1364, 136903, NULL),
  (136904, 136904, 'Compressor de Ar', 1364, 136902, date '2025-06-30'),
  (136905, 136905, 'Empilhadeira Elétrica', 136962, 136902, NULL),
  (136906, 136906, 'Gerador Diesel', 1364, NULL, NULL);
INSERT INTO kaldo_fro.equipamento (codigo_equipamento, descricao, numero_placa, ativo_inativo, id_bem) VALUES
  (136901, 'Caminhão VW 24.280', 'ABC1D23', 'A', 136901), (136902, 'Caminhão Ford Cargo 1317', 'XYZ9K87', 'I', 136902);
INSERT INTO kaldo_man.objeto_industria (sequencial_objeto_industria, id_bem, descricao) VALUES
  (136901, 136903, 'Caldeira a Vapor'), (136902, 136904, 'Compressor de Ar'), (136903, 136905, 'Empilhadeira Elétrica'),
  (136904, 136906, 'Gerador Diesel');
INSERT INTO kaldo_man.ordem_servico (sequencial_ordem_servico, sequencial_objeto_industria, descricao_ordem_servico, data_abertura,
            data_encerramento) VALUES
  (136901, 136901, 'Revisão da caldeira', date '2026-11-03', NULL),
  (136902, 136901, 'Troca da válvula de segurança', date '2026-09-14', date '2026-09-20');
INSERT INTO kaldo_fro.ordem_servico (sequencial_ordem_servico, codigo_equipamento, data_abertura, data_encerramento) VALUES
  (136901, 136901, date '2026-12-01', NULL), (136902, 136901, date '2026-10-05', date '2026-10-09');

INSERT INTO kaldo_fis.cte_viagem (id_cte_viagem, codigo_empresa, data_viagem) VALUES (136901, 1364, timestamp '2026-12-10 08:00:00');
INSERT INTO kaldo_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, descricao, valor) VALUES
  (136901, 136901, 'Pedágio', 85.40), (136902, 136901, 'Diária do motorista', 120.00);

INSERT INTO kaldo_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (136901, 'Frota e Oficina');
INSERT INTO kaldo_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo, percentual)
VALUES (136901, 136901, 136902, 136901, 60), (136902, 136901, 136902, 136902, 40);
