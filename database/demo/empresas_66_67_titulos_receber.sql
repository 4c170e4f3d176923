-- Demo data of the receivable titles (kaldo-host --tela titulo-receber[:KEY]).
-- Company 66 with its branch 67; national currency Real (1), the dollar (2)
-- with daily quotes. Collection kinds "CO" (bank 341 forced, 0,2% a day, 2
-- of fine) and "CA"; accounts "6601" at Itaú and at Sicredi share a number,
-- and Sicredi (748) works through its correspondent Itaú. Clients and agents
-- 66001 active, 66002 inactive. Account groups R, I and D; ledger accounts
-- 31 (with children 3101, 3102), cost objects. Titles: 66001 "Diversos",
-- 66002 "Faturamento" of note 66001, 66003 "Previsões", 66004 of load list
-- 66500, 66005 in dollars on the Sicredi account. Keys 66001 to 66999.

UPDATE kaldo.config_kaldo SET moeda_estrangeira1 = 2, utiliza_academico = 0, utiliza_empresa_local = 0,
       conta_corrente_titulo_receber = 1, utiliza_emitente_titulo = 1, calculo_mora = 'METODO_C',
       calculo_multa = 'METODO_C', plano_contas_unificado = COALESCE(plano_contas_unificado, 0);

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice)
VALUES (66, 'Laticínios Demonstração S.A.', 1), (67, 'Laticínios Demonstração Filial Cuiabá', 1)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (66, 67);
INSERT INTO kaldo_fin.parametros (codigo_empresa, codigo_especie_cobranca, juros_mora, obrigatorio_objeto_custo)
VALUES (66, 1, 0.2, 0), (67, 1, 0.2, 0)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 5)
ON CONFLICT (nome) DO NOTHING;

INSERT INTO kaldo_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES (1, 'Real', ',0.00', 'R$'), (2, 'Dólar', ',0.00', 'US$')
ON CONFLICT (codigo_indice) DO NOTHING;
UPDATE kaldo_fin.indice SET cifra = 'R$' WHERE codigo_indice = 1 AND cifra IS NULL;
UPDATE kaldo_fin.indice SET cifra = 'US$' WHERE codigo_indice = 2 AND cifra IS NULL;
INSERT INTO kaldo_fin.indice_valor (codigo_indice, data, valor)
SELECT 2, date_trunc('day', LOCALTIMESTAMP(0)) - d * interval '1 day', 5.40 + d / 100.0
  FROM generate_series(0, 10) d;

INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (66001, 'DM', 'Duplicata Mercantil'), (66002, 'NPR', 'Nota Promissória Rural')
ON CONFLICT (sequencial_especie_titulo) DO NOTHING;

INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (341, 'Itaú Unibanco S.A.'), (748, 'Banco Cooperativo Sicredi S.A.')
ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE kaldo_fin.banco SET banco_correspondente = 1 WHERE codigo_banco = 748;
INSERT INTO kaldo_fin.agencia (codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (341, '6601', '1', 'Cuiabá Centro'), (748, '6602', '0', 'Cuiabá Cooperativa')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, codigo_agencia, numero_conta,
       digito, descricao, nome, seq_conta_correspondente, ativa)
VALUES (66001, 341, 66, '6601', '6601', '5', 'Cobrança Itaú', 'Itaú Cobrança Laticínios', NULL, 'S'),
       (66002, 748, 66, '6602', '6601', '3', 'Cobrança Sicredi', 'Sicredi Cobrança Laticínios', 66003, 'S'),
       (66003, 341, 66, '6601', '6690', '2', 'Correspondente Sicredi', 'Itaú Correspondente Sicredi', NULL, 'S');
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, percentual_mora_diaria, multa,
       sequencial_especie_titulo)
VALUES (66001, 'Cobrança Bancária', 'CO', 341, 0.2, 2, 66001), (66002, 'Carteira', 'CA', NULL, 0, 0, 66002)
ON CONFLICT (id_especie_cobranca) DO NOTHING;

INSERT INTO kaldo_ven.entidade (id_entidade, nome, ativa)
VALUES (66001, 'Supermercado Pantanal Ltda', 1), (66002, 'Empório Fechado Ltda', 0), (66003, 'Ana Representações', 1),
       (66004, 'Representações Antigas', 0)
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc, cep, cidade, uf)
VALUES (66001, 66001, 'Supermercado Pantanal Ltda', 'Pantanal', '12.345.678/0001-95', '79002-010', 'Campo Grande', 'MS'),
       (66002, 66002, 'Empório Fechado Ltda', 'Empório', '98.765.432/0001-10', '79002-010', 'Campo Grande', 'MS')
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO kaldo_fin.representante (codigo_representante, razao_social, id_entidade)
VALUES (66001, 'Ana Representações', 66003), (66002, 'Representações Antigas', 66004)
ON CONFLICT (codigo_representante) DO NOTHING;

INSERT INTO kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo)
VALUES (66001, 'Receitas', 'R'), (66002, 'Não Operacionais', 'I'), (66003, 'Despesas', 'D');
INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro)
VALUES (31, 'Receitas de Vendas', 66001, 1, 1), (3101, 'Venda de Laticínios', 66001, 1, 1),
       (3102, 'Venda de Serviços', 66001, 1, 1), (3201, 'Juros Recebidos', 66002, 1, 1), (4101, 'Fretes', 66003, 1, 1)
ON CONFLICT (codigo_empenho) DO NOTHING;
INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo)
VALUES (66031, 66, '31', 'Receitas de Vendas', 0), (66101, 66, '3101', 'Venda de Laticínios', 1),
       (66102, 66, '3102', 'Venda de Serviços', 1), (66201, 66, '3201', 'Juros Recebidos', 0);
INSERT INTO kaldo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo)
VALUES (66001, 'Fábrica Cuiabá', 1), (66002, 'Loja Centro', 1), (66003, 'Posto Desativado', 0);
INSERT INTO kaldo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo)
VALUES (66101, 66001), (66101, 66002), (66102, 66002);

INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber)
VALUES (66001, 'Banco', 'B', 1), (66002, 'Cancelamento', 'N', 1);

-- The demo user sees every title and may change them.
INSERT INTO kaldo_rh.funcionario (username, nome, visualizar_titulo_receber, alterar_titulo)
VALUES ('KALDO_DEMO', 'Usuário Demonstração', 1, '1')
ON CONFLICT (username) DO UPDATE SET visualizar_titulo_receber = 1, alterar_titulo = '1';

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, especie, serie, codigo_empresa, codigo_cliente)
VALUES (66001, 6601, 'NF', '1', 66, 66001)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, numero_titulo_banco, codigo_empresa,
       codigo_empresa_local, sequencial_especie_titulo, origem, manual, codigo_cliente, codigo_representante, codigo_empenho,
       id_especie_cobranca, codigo_banco, sequencial_conta_corrente, codigo_indice, data_emissao, data_vencimento_original,
       data_vencimento, valor, multa, mora_diaria, desconto, situacao_aprovacao, sequencial_romaneio, observacao,
       usuario_criacao, data_criacao)
VALUES (66001, 'D-66001', '.', 66, 66, 66001, 'D', 1, 66001, 66001, 3201, 66001, 341, 66001, 1,
        date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)) + interval '30 days',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '30 days', 850.00, 2, 0.2, 0, 'P', NULL,
        'Aluguel de câmara fria', 'KALDO_DEMO', LOCALTIMESTAMP(0)),
       (66002, '6601-1', '66020', 66, 66, 66001, 'F', 0, 66001, 66001, 3101, 66001, 341, 66001, 1,
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days', date_trunc('day', LOCALTIMESTAMP(0)) + interval '25 days',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '25 days', 12345.67, 2, 8.23, 0, NULL, NULL, NULL,
        'KALDO_DEMO', LOCALTIMESTAMP(0)),
       (66003, 'P-66003', '.', 66, 66, 66002, 'P', 0, 66001, 66001, 3102, 66002, NULL, NULL, 1,
        date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)) + interval '60 days',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '60 days', 4200.00, 0, 0, 0, NULL, NULL,
        'Previsão de venda de serviços', 'KALDO_DEMO', LOCALTIMESTAMP(0)),
       (66004, 'R-66004', '.', 66, 67, 66001, 'D', 1, 66001, 66001, 3101, 66001, 341, 66001, 1,
        date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)) + interval '15 days',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '15 days', 1980.40, 2, 0.2, 0, NULL, 66500, NULL,
        'KALDO_DEMO', LOCALTIMESTAMP(0)),
       (66005, 'EXP-66005', '.', 66, 66, 66001, 'D', 1, 66001, 66001, 3101, 66001, 341, 66003, 2,
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', date_trunc('day', LOCALTIMESTAMP(0)) + interval '45 days',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '45 days', 25000.00, 0, 0, 0, NULL, NULL,
        'Exportação de queijos', 'KALDO_DEMO', LOCALTIMESTAMP(0));
UPDATE kaldo_fin.titulo_receber SET banco_correspondente = 748, seq_conta_correspondente = 66002
 WHERE sequencial_titulo_receber = 66005;
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
VALUES (66002, 66001, NULL);
