-- Demo data of the payable title's financial distribution (kaldo-host --tela
-- titulo-pagar, tab "Distribuição Financeira"), over company 148 and the
-- titles of empresas_148_149_150_titulos_pagar. The demo user may change the
-- distribution and owns cost objects 148901 and 148902 (not 148903).
-- Commitments 148901 "Material" and 148902 "Manutenção" (group "D"), 148903
-- "Juros" (group "I"), 148904 "Vendas" (group "R", refused). Unified chart:
-- account "148901" of company 148 with the one cost object 148901, "148902"
-- with 148901 and 148902, "148903" without cost centre, and "148904" of
-- company 150, of which 148 is a branch. Distribution table 148901 (60/40),
-- a minimum term of 5 days for commitment 148902, the accounting history
-- shown in the line dialog. Incoming invoice 148901 (entered after the
-- distribution date) with its own distribution of 1.500,00 and its title
-- 148030; title 148031 split over two lines with 234,06 left to distribute.

UPDATE kaldo.config_kaldo SET data_sistema_custo_ne = COALESCE(data_sistema_custo_ne, CURRENT_DATE - 60);
UPDATE kaldo_rh.funcionario SET permite_excluir_distrib_fin = 1, alterar_distribuicao = 1,
  codigo_funcionario = COALESCE(codigo_funcionario, 148900) WHERE username = 'KALDO_DEMO';

INSERT INTO kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES
  (148901, 'Despesas operacionais', 'D'), (148902, 'Não operacionais', 'I'), (148903, 'Receitas', 'R');
INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES
  (148901, 'Material', 148901), (148902, 'Manutenção', 148901), (148903, 'Juros', 148902), (148904, 'Vendas', 148903);
INSERT INTO kaldo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES
  (148901, 'Oficina'), (148902, 'Frota'), (148903, 'Diretoria');
INSERT INTO kaldo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)
SELECT o, f.codigo_funcionario FROM kaldo_rh.funcionario f, (VALUES (148901), (148902)) v(o) WHERE f.username = 'KALDO_DEMO';
INSERT INTO kaldo_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES
  (148901, 148, 148901), (148901, 148, 148902), (148902, 148, 148901), (148902, 148, 148902), (148903, 148, 148901),
  (148903, 148, 148903), (148904, 148, 148901);

INSERT INTO kaldo_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (150, 148) ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) VALUES
  (148901, 148, '148901', 'Material de consumo', 1), (148902, 148, '148902', 'Manutenção de veículos', 1),
  (148903, 148, '148903', 'Juros pagos', 0), (148904, 150, '148904', 'Vendas (matriz)', 1);
INSERT INTO kaldo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (148901, 148901), (148902, 148901), (148902, 148902), (148904, 148902);

INSERT INTO kaldo_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (148901, 'Oficina e Frota');
INSERT INTO kaldo_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo, percentual)
VALUES (148901, 148901, 148902, 148901, 60), (148902, 148901, 148902, 148902, 40);

UPDATE kaldo_fin.parametros SET id_parametro = 148 WHERE codigo_empresa = 148;
INSERT INTO kaldo_fin.parametros_empenho (id_parametro, codigo_empenho, dias_minimo_vencimento) VALUES (148, 148902, 5);

INSERT INTO kaldo_fis.parametro_contabil (nome, valor_n) VALUES ('p$_visualiza_historico_titulo_pagar', 1);
INSERT INTO kaldo_fis.historico (id_historico, codigo_historico, descricao) VALUES
  (148901, 41, 'Pagamento de fornecedor'), (148902, 42, 'Manutenção da frota');

INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, codigo_fornecedor, data_entrada,
  valor_total, origem)
VALUES (148901, 148, 90148, 148001, CURRENT_DATE - 2, 1500, 'M');
INSERT INTO kaldo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, valor)
VALUES (148901, 148901, 148901, 148901, 900), (148902, 148901, 148902, 148902, 600);

INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo,
  numero_titulo, numero_titulo_banco, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor,
  codigo_indice, multa, mora_diaria, abatimento, despesas, tipo_desconto, modalidade_pagamento, origem, sequencial_nota_entrada,
  observacao, codigo_usuario, usuario_criacao, data_criacao, situacao_aprovacao, valor_pago, pedido_cheque) VALUES
  (148030, 148, 148, 148001, '90148-1', '.', 148001, CURRENT_DATE - 2, CURRENT_DATE + 28, CURRENT_DATE + 28, 1500.00, 1, 0, 0, 0, 0,
   'P', '00', 'M', 148901, 'Nota de entrada 90148', 1, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'N', 0, 0),
  (148031, 148, 148, 148001, 'MANUT-7', '.', 148001, CURRENT_DATE - 1, CURRENT_DATE + 20, CURRENT_DATE + 20, 1234.56, 1, 0, 0, 0, 0,
   'P', '00', 'D', NULL, 'Manutenção da frota', 1, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'N', 0, 0)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
INSERT INTO kaldo_mat.vencimentos_nota (id_vencimentos_nota, sequencial_titulo_pagar, valor, valor_pago, sequencial_nota_entrada)
VALUES (148030, 148030, 1500, 0, 148901);
INSERT INTO kaldo_fin.custo_titulo_pagar (sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor) VALUES
  (148030, 148901, 148901, 900), (148030, 148902, 148902, 600),
  (148031, 148902, 148901, 600), (148031, 148902, 148902, 400.5);
