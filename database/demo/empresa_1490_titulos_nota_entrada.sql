-- Demo of the payable titles of an incoming note, on the financial tab of
-- the detail screen: company 1490 (minimum term 10 days), supplier 149001
-- and carrier 149002.
-- Note 149001 (supplier 149001, 1.000,00, issued 3 days ago, entered today)
-- answers occurrence report 149001 of sales order 149001, whose condition
-- pays in 5 days: its prepared title falls due on the entry date + 10 days.
-- The supplier has advance 149010 (300,00, settled) and advance 149011
-- (200,00, not settled), free to be set against its notes.
-- Note 149002 (carrier 149002, 100,01, freight category) takes the carrier's
-- plan 149001: 40 % in 10 days and 60 % in 20 days, the first approved
-- (criterion "S").
-- Tax type 149001 is withheld at source without a title of its own.
-- Species 149001 ("NF", the company's default) and 149002 ("FRT", the freight
-- category's) are permitted to the demo user.
-- The titles are numbered "9001-1", "9001-2" ... after their note.
-- Keys 1490, 149001-149099.
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, codigo_pais, id_pais) VALUES
  (1490, 'Comercial Demonstração Títulos', '14900000000130', 'SP', 'Campinas', 55, 55);
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 1490);
INSERT INTO kaldo_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES (1490, 0);
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor, fluxo_entrada)
VALUES (1490, 0, 2, 0, 'EN');
INSERT INTO kaldo_fin.parametros (codigo_empresa, dias_minimo_vencimento) VALUES (1490, 10);
INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT (codigo_indice) DO NOTHING;
INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (149001, 'NF', 'Nota Fiscal'), (149002, 'FRT', 'Frete');
INSERT INTO kaldo_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (149001, 'KALDO_DEMO'), (149002, 'KALDO_DEMO');
INSERT INTO kaldo_mat.parametro_materiais (codigo_empresa, sequencial_especie_default, complemento_titulo) VALUES (1490, 149001, 1);
UPDATE kaldo.config_kaldo SET utiliza_fechamento_fin_frete = 1;

INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, razao_social, cpf_cnpj, uf, tipo_entidade, id_pais) VALUES
  (149001, 1, 'Distribuidora Campineira', 'Distribuidora Campineira Ltda', '49000000000101', 'SP', 'F', 55),
  (149002, 1, 'Transportes Rápidos', 'Transportes Rápidos Ltda', '49000000000292', 'SP', 'F', 55);
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao) VALUES
  (149001, 149001, 'Distribuidora Campineira Ltda', '49000000000101', 'SP', 'A'),
  (149002, 149002, 'Transportes Rápidos Ltda', '49000000000292', 'SP', 'A');
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, cnpj, uf, id_entidade, id_transp_parametros_regras,
                                      criterio_aprovacao_parcelas)
VALUES (149001, 'Transportes Rápidos Ltda', '49000000000292', 'SP', 149002, 149001, 'S');
INSERT INTO kaldo_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, numero, percentual,
                                                 dias_vencimento)
VALUES (149001, 149001, 1, 40, 10), (149002, 149001, 2, 60, 20);

INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
            id_modelo_documento_efd, ativa, utiliza_permissao_usuario, devolucao, imprime_nota_devolucao, frete, livro_fiscal,
            sequencial_especie_titulo)
VALUES (149001, 'Compra de Revenda', 'N', 136055, 1, 0, 0, 0, 0, 1, 149001),
       (149002, 'Frete de Compras', 'N', 136055, 1, 0, 0, 0, 1, 1, 149002);

INSERT INTO kaldo_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, permitir_todas_categorias, retencao_fonte,
                                    gera_titulo_pagar, considera_valor_financeiro)
VALUES (149001, 'IRRF Retido', 1, 1, 1, 0, 0);

INSERT INTO kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES
  (149001, '5D', '5 dias');
INSERT INTO kaldo_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, quantidade_dias, percentual)
VALUES (149001, 149001, 5, 100);
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_condicao_pagamento) VALUES (149001, 149001, 149001);

INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, situacao, origem, conferida, valor_total,
            total_produtos, codigo_indice)
VALUES (149001, 1490, 9001, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', date_trunc('day', LOCALTIMESTAMP(0)),
        149001, 149001, 'A', 'M', 'N', 1000.00, 1000.00, 1),
       (149002, 1490, 9002, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        149002, 149002, 'A', 'M', 'N', 100.01, 100.01, 1);
INSERT INTO kaldo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, sequencial_nota_entrada)
VALUES (149001, 149001, 'D', 149001);

INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo,
            origem, sequencial_especie_titulo, codigo_indice, data_emissao, data_vencimento, valor, data_baixa)
VALUES (149010, 1490, 1490, 149001, 'AD-10', 'A', 149001, 1, date_trunc('day', LOCALTIMESTAMP(0)) - interval '30 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '20 days', 300.00, date_trunc('day', LOCALTIMESTAMP(0)) - interval '20 days'),
       (149011, 1490, 1490, 149001, 'AD-11', 'A', 149001, 1, date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '5 days', 200.00, NULL);

-- The cost distribution of the notes: commitments 149001 ("Despesas
-- Administrativas", group "D"), 149002 ("Despesas Financeiras", group "I")
-- and 149003 ("Estoque", group "O"); cost objects 149001 ("Administração")
-- and 149002 ("Comercial"), both paired with commitment 149001 in company
-- 1490 and granted to the demo user, who may change and delete lines;
-- apportionment table 149001 "Rateio Administrativo" 60/40 over them. Note
-- 149001 is wholly distributed (600,00 and 400,00), note 149002 on one line.
INSERT INTO kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES
  (149001, 'Despesas', 'D'), (149002, 'Não Operacionais', 'I'), (149003, 'Operacionais', 'O');
INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES
  (149001, 'Despesas Administrativas', 149001), (149002, 'Despesas Financeiras', 149002), (149003, 'Estoque', 149003);
INSERT INTO kaldo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (149001, 'Administração'), (149002, 'Comercial');
INSERT INTO kaldo_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES
  (149001, 1490, 149001), (149001, 1490, 149002);
UPDATE kaldo_rh.funcionario SET permite_excluir_distrib_fin = 1, alterar_distribuicao = 1,
  codigo_funcionario = COALESCE(codigo_funcionario, 148900) WHERE username = 'KALDO_DEMO';
INSERT INTO kaldo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)
SELECT o, f.codigo_funcionario FROM kaldo_rh.funcionario f, (VALUES (149001), (149002)) v(o) WHERE f.username = 'KALDO_DEMO';
INSERT INTO kaldo_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (149001, 'Rateio Administrativo');
INSERT INTO kaldo_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo, percentual)
VALUES (149001, 149001, 149001, 149001, 60), (149002, 149001, 149001, 149002, 40);
INSERT INTO kaldo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, valor, origem)
VALUES (149001, 149001, 149001, 149001, 600, 'M'), (149002, 149001, 149001, 149002, 400, 'M'),
       (149003, 149002, 149001, 149001, 100.01, 'M');
-- Under the unified chart (configuration plano_contas_unificado 1) the
-- commitments are the numbers of company 1490's accounts: "1490" has
-- children; "149001" takes cost object 149001 only, "149002" none and
-- "149004" either of 149001 and 149002.
INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (149004, 'Manutenção', 149001);
INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) VALUES
  (149000, 1490, '1490', 'Despesas', 0), (149001, 1490, '149001', 'Despesas Administrativas', 1),
  (149002, 1490, '149002', 'Despesas Financeiras', 0), (149004, 1490, '149004', 'Manutenção', 1);
INSERT INTO kaldo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (149001, 149001), (149004, 149001), (149004, 149002);
-- Note 149003 (supplier 149001, 250,00) relates note 149001, distributes to
-- account 149001 and has an approved title; SEM_DIREITO_DEMO is an employee
-- who may neither change nor delete lines.
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, situacao, origem, conferida, valor_total,
            total_produtos, codigo_indice)
VALUES (149003, 1490, 9003, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', date_trunc('day', LOCALTIMESTAMP(0)),
        149001, 149001, 'A', 'M', 'N', 250.00, 250.00, 1);
INSERT INTO kaldo_mat.nota_entrada_documentos (sequencial_nota_entrada, tipo, nota_entrada_relacionada) VALUES (149003, 'E', 149001);
INSERT INTO kaldo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo,
            codigo_conta_contabil, valor, origem)
VALUES (149004, 149003, 149001, 149001, 149001, 250, 'M');
INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo,
            origem, sequencial_especie_titulo, codigo_indice, data_emissao, data_vencimento, valor, sequencial_nota_entrada,
            situacao_aprovacao, usuario_criacao)
VALUES (149012, 1490, 1490, 149001, '9003-1', 'M', 149001, 1, date_trunc('day', LOCALTIMESTAMP(0)),
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '10 days', 250.00, 149003, 'A', 'KALDO_DEMO');
INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, nome, permite_excluir_distrib_fin, alterar_distribuicao)
VALUES ('SEM_DIREITO_DEMO', 149901, 'Auxiliar sem Direitos', 0, 0);
