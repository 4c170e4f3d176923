-- Demo data of the title settlement screen (kaldo-host --tela liquidacao).
-- Company 70 with ledger accounts 70001 to 70004 (fine and interest, fine,
-- early discount, abatement) in its financial parameters: the fine goes into
-- both additions, the interest into addition 1, the early discount into
-- discount 1 and the abatement into discount 2; the line dialog enables
-- every edit. Settlement kinds 71 "Cheque Pré-Datado" (C), 72 "Banco" (B),
-- 73 "Cancelamento" (N), 74 "Desconto Folha" (F), 75 "A Vista" (D), 76
-- "Conversão" (V), 77 a cash kind denied to the demo user, 78 a cash kind
-- not for receivables, 79 of another TIPO; kind 75 may not settle titles of
-- the bank collection species 70002. Clients 70001 and 70002, agent 70001.
-- Titles (keys 70001 to 70099): 70001 overdue 20 days (2 % fine, 0,50 a
-- day), 70002 on its discount date (2,5 %), 70003 with an abatement of 10,00,
-- 70004 and 70005 of client 70002 due this month and next, 70006 of agent
-- 70001 in bank collection, 70007 settled.

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice, codigo_historico_recebimento)
VALUES (70, 'Distribuidora Liquidação Ltda.', 1, 1)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa)
SELECT 'KALDO_DEMO', 70 WHERE NOT EXISTS (SELECT 1 FROM kaldo.empresas_permitidas_dados WHERE usuario = 'KALDO_DEMO' AND codigo_empresa = 70);
INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT (codigo_indice) DO NOTHING;
INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (70001, 'DM', 'Duplicata Mercantil') ON CONFLICT (sequencial_especie_titulo) DO NOTHING;
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo, descricao)
VALUES (70001, 'CA', 'Carteira'), (70002, 'CO', 'Cobrança Bancária') ON CONFLICT (id_especie_cobranca) DO NOTHING;

INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)
VALUES (70001, 70, '3.1.01', 'Juros e Multas Recebidos'), (70002, 70, '3.1.02', 'Multas Recebidas'),
       (70003, 70, '4.1.01', 'Descontos Concedidos'), (70004, 70, '4.1.02', 'Abatimentos Concedidos');
INSERT INTO kaldo_fin.parametros (codigo_empresa, codigo_especie_cobranca, obrigatorio_objeto_custo,
       rec_acrescimo1, rec_acrescimo2, rec_desconto1, rec_desconto2,
       rec_acrescimo1_multa, rec_acrescimo1_mora, rec_acrescimo2_multa, rec_acrescimo2_mora,
       rec_desconto1_desconto_ate, rec_desconto2_desconto_ate, rec_desconto1_abatimento, rec_desconto2_abatimento,
       rec_acrescimo1_permite_conta, rec_acrescimo2_permite_conta, rec_acrescimo1_permite_valor, rec_acrescimo2_permite_valor,
       rec_desconto1_permite_conta, rec_desconto2_permite_conta, rec_desconto1_permite_valor, rec_desconto2_permite_valor)
VALUES (70, 70001, 0, 70001, 70002, 70003, 70004, 1, 1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber)
VALUES (71, 'Cheque Pré-Datado', 'C', 1), (72, 'Banco', 'B', 1), (73, 'Cancelamento', 'N', 1),
       (74, 'Desconto em Folha', 'F', 1), (75, 'Recebimento à Vista', 'D', 1), (76, 'Conversão em Promissórias', 'V', 1),
       (77, 'À Vista Gerência', 'D', 1), (78, 'À Vista Pagamentos', 'D', 0), (79, 'Permuta', 'P', 1)
ON CONFLICT (codigo_tipo_baixa) DO NOTHING;
INSERT INTO kaldo_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) VALUES (77, 'GERENTE');
INSERT INTO kaldo_fin.tipo_baixa_especie_cobranca (codigo_tipo_baixa, id_especie_cobranca) VALUES (75, 70002);

INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cep, cidade, uf)
VALUES (70001, 'Mercearia Boa Esperança Ltda.', 'Boa Esperança', '89801-000', 'Chapecó', 'SC'),
       (70002, 'Supermercado São João S.A.', 'São João', '89801-000', 'Chapecó', 'SC')
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO kaldo_fin.representante (codigo_representante, razao_social, nome_fantasia)
VALUES (70001, 'Representações Araújo Ltda.', 'Araújo') ON CONFLICT (codigo_representante) DO NOTHING;

INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,
       sequencial_especie_titulo, codigo_cliente, codigo_representante, id_especie_cobranca, valor, multa, mora_diaria,
       desconto, data_desconto, abatimento, origem, manual, codigo_indice, data_emissao, data_vencimento_original,
       data_vencimento, data_baixa)
SELECT t.chave, t.numero, 70, 70, 70001, t.cliente, t.representante, t.especie, t.valor, t.multa, t.mora, t.desconto,
       date_trunc('day', LOCALTIMESTAMP(0)) + t.dias_desconto * interval '1 day', t.abatimento, 'D', 1, 1,
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '40 days',
       date_trunc('day', LOCALTIMESTAMP(0)) + t.dias * interval '1 day',
       date_trunc('day', LOCALTIMESTAMP(0)) + t.dias * interval '1 day',
       CASE WHEN t.chave = 70007 THEN date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days' END
  FROM (VALUES (70001, '7001-01', 70001, NULL, 70001, 1500.00, 2, 0.50, 0, NULL, 0, -20),
               (70002, '7002-01', 70001, NULL, 70001, 1000.00, 0, 0, 2.5, 0, 0, 10),
               (70003, '7003-01', 70001, NULL, 70001, 800.00, 0, 0, 0, NULL, 10.00, 5),
               (70004, '7004-01', 70002, NULL, 70001, 333.33, 1, 0.10, 0, NULL, 0, 0),
               (70005, '7004-02', 70002, NULL, 70001, 333.33, 1, 0.10, 0, NULL, 0, 31),
               (70006, '7006-01', 70002, 70001, 70002, 2400.00, 2, 1.00, 0, NULL, 0, -3),
               (70007, '7007-01', 70001, NULL, 70001, 100.00, 0, 0, 0, NULL, 0, -10))
       AS t(chave, numero, cliente, representante, especie, valor, multa, mora, desconto, dias_desconto, abatimento, dias)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO kaldo_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto, valor_liquido,
       acrescimo1, acrescimo2, desconto1, desconto2, usuario, data_criacao)
VALUES (70007, 75, date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 100.00, 100.00, 0, 0, 0, 0, 'KALDO_DEMO',
        LOCALTIMESTAMP(0));

-- The bank settlement (kind 72): account 70001 "1234-5" of Banco do Brasil,
-- agency 0070 Centro, the only one allowed to the kind (70002 is active but
-- not allowed, 70003 closed); receipt history 1 "Recebimento de Títulos" on
-- the credit species "CRT", which may be changed; the movement key is the
-- document.
INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (1, 'Banco do Brasil S.A.') ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO kaldo_fin.agencia (codigo_banco, codigo_agencia, nome) VALUES (1, '0070', 'Centro')
ON CONFLICT (codigo_banco, codigo_agencia) DO NOTHING;
INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, codigo_agencia, numero_conta,
       nome, ativa)
VALUES (70001, 1, 70, '0070', '1234-5', 'Conta Movimento', 'S'), (70002, 1, 70, '0070', '2345-6', 'Conta Aplicação', 'S'),
       (70003, 1, 70, '0070', '3456-7', 'Conta Encerrada', 'N');
INSERT INTO kaldo_fin.especie_movimento (codigo_especie_movimento, descricao, tipo)
VALUES ('CRT', 'Crédito de Títulos', 'C'), ('DEP', 'Depósito', 'C'), ('TED', 'Transferência Recebida', 'C'),
       ('TAR', 'Tarifa Bancária', 'D');
INSERT INTO kaldo_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento, permite_alterar_especie)
VALUES (1, 'Recebimento de Títulos', 'CRT', 1), (2, 'Depósito em Conta', 'DEP', 0);
UPDATE kaldo_fin.tipo_baixa SET sequencial_conta_corrente = 70001, permite_alterar_conta = 1, codigo_historico_bancario = 1,
       permite_alterar_historico = 1
 WHERE codigo_tipo_baixa = 72;
INSERT INTO kaldo_fin.tipo_baixa_conta_corrente (codigo_tipo_baixa, sequencial_conta_corrente) VALUES (72, 70001);
UPDATE kaldo.config_kaldo SET gera_doc_sequencial_bancario = 1;

-- The conversion into promissory notes (kind 76): client 70003 "Armazém
-- Santa Luzia Ltda." with three open titles 70008 to 70010 (450,00, 300,00
-- and 250,00, together 1.000,00) on the revenue empenho 70001, which a new
-- note takes; the species "NPR" of the notes; the company's and the
-- client's address, CNPJ and registration that the note prints.
UPDATE kaldo_fis.empresa SET cidade = COALESCE(cidade, 'Chapecó'), uf = COALESCE(uf, 'SC'),
       cgc = COALESCE(cgc, '12.345.678/0001-90')
 WHERE codigo_empresa = 70;
INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
SELECT 70002, 'NPR', 'Nota Promissória' WHERE NOT EXISTS (SELECT 1 FROM kaldo_fin.especie_titulo WHERE codigo_especie = 'NPR');
INSERT INTO kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (70001, 'Receitas', 'R')
ON CONFLICT (codigo_grupo_empenho) DO NOTHING;
INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro)
VALUES (70001, 'Receita de Vendas', 70001, 1, 1) ON CONFLICT (codigo_empenho) DO NOTHING;
INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, inscricao_estadual, endereco, numero, bairro,
       cep, cidade, uf)
VALUES (70003, 'Armazém Santa Luzia Ltda.', 'Santa Luzia', '98.765.432/0001-10', '254.123.987', 'Rua das Palmeiras', '1200',
        'São Cristóvão', '89801-000', 'Chapecó', 'SC')
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,
       sequencial_especie_titulo, codigo_cliente, codigo_empenho, id_especie_cobranca, valor, multa, mora_diaria, desconto,
       abatimento, origem, manual, codigo_indice, data_emissao, data_vencimento_original, data_vencimento)
SELECT t.chave, t.numero, 70, 70, 70001, 70003, 70001, 70001, t.valor, 0, 0, 0, 0, 'D', 1, 1,
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '30 days',
       date_trunc('day', LOCALTIMESTAMP(0)) + t.dias * interval '1 day',
       date_trunc('day', LOCALTIMESTAMP(0)) + t.dias * interval '1 day'
  FROM (VALUES (70008, '7008-01', 450.00, 0), (70009, '7008-02', 300.00, 15), (70010, '7008-03', 250.00, 30))
       AS t(chave, numero, valor, dias)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
-- Cheque settlement (kind 71): the cheques go to account 70002 "2345-6",
-- which the user may change; a new cheque takes the species "CHQ"; cheques
-- are typed (no reader on the demo's workstations).
INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (70003, 'CHQ', 'Cheque Pré-Datado') ON CONFLICT (sequencial_especie_titulo) DO NOTHING;
UPDATE kaldo_fin.parametros SET sequencial_especie_cheque = 70003 WHERE codigo_empresa = 70;
UPDATE kaldo_fin.tipo_baixa SET sequencial_conta_corrente = 70002, permite_alterar_conta = 1 WHERE codigo_tipo_baixa = 71;
UPDATE kaldo.config_kaldo SET utiliza_leitor_cheque = 0;
