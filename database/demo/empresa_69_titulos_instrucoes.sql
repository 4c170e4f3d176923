-- Demo data of the title editor's instructions, approval and instalments
-- (kaldo-host --tela titulo-receber:69001 and the keys below).
-- Company 69 requires approval of manual titles (OBRIG_APROV_RECEBER_MANUAIS
-- 1), instalment separator "-". It reuses company 66's clients, species,
-- accounts and bank. Instructions 6901 to 6909: a date (D), a text (C), a
-- value of its own (V), none (N), an abatement that updates the title (A),
-- one needing approval, one changing the collection kind (I), one not for
-- receivable titles and one denied to the demo user. Titles: 69001 "501-1"
-- with instructions, one of them sent in remittance 6901 and answered by
-- return 6901; 69002 to 69005 manual titles in P, N, A and R (69002 with
-- settlements of three kinds and a workflow row), 69006 settled by date ("BAI"). Keys 69001 to
-- 69999. Comments 69201, 69202 by two users and remark 69301 on 69001.

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice)
VALUES (69, 'Laticínios Demonstração Aprovações', 1)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_fin.parametros (codigo_empresa, codigo_especie_cobranca, juros_mora, obrigatorio_objeto_custo,
       obrig_aprov_receber_manuais, separador_sufixo_parcela)
VALUES (69, 1, 0.2, 0, 1, '-')
ON CONFLICT (codigo_empresa) DO UPDATE SET obrig_aprov_receber_manuais = 1, separador_sufixo_parcela = '-';

-- The demo user may delete instructions.
UPDATE kaldo_rh.funcionario SET permite_excluir_instrucoes = 1 WHERE username = 'KALDO_DEMO';

INSERT INTO kaldo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,
       complemento, visivel_titulo_receber, necessita_aprovacao, atualiza_titulo)
VALUES (6901, 'Protestar em', 'N', 'D', 1, 1, 0, 0),
       (6902, 'Mensagem ao sacado', 'N', 'C', 1, 1, 0, 0),
       (6903, 'Baixar por valor', 'N', 'V', 1, 1, 0, 0),
       (6904, 'Sustar protesto', 'N', NULL, 0, 1, 0, 0),
       (6905, 'Conceder abatimento', 'A', 'N', 1, 1, 0, 1),
       (6906, 'Prorrogar vencimento', 'N', 'D', 1, 1, 1, 0),
       (6907, 'Alterar espécie de cobrança', 'I', NULL, 0, 1, 0, 0),
       (6908, 'Instrução interna do banco', 'N', NULL, 0, 0, 0, 0),
       (6909, 'Devolver ao cedente', 'N', NULL, 0, 1, 0, 0);
INSERT INTO kaldo_fin.instrucao_cobranca_usuario (codigo_instrucao_cobranca, usuario) VALUES (6909, 'COBRANCA');

INSERT INTO kaldo_fin.remessa (sequencial_remessa, numero_remessa, data)
VALUES (6901, 1501, date_trunc('day', LOCALTIMESTAMP(0)) - interval '9 days');
INSERT INTO kaldo_fin.retorno (sequencial_retorno, data)
VALUES (6901, date_trunc('day', LOCALTIMESTAMP(0)) - interval '8 days');

INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, numero_titulo_banco, codigo_empresa,
       codigo_empresa_local, sequencial_especie_titulo, origem, manual, codigo_cliente, codigo_representante, codigo_empenho,
       id_especie_cobranca, codigo_banco, sequencial_conta_corrente, codigo_indice, data_emissao, data_vencimento_original,
       data_vencimento, valor, multa, mora_diaria, desconto, situacao_aprovacao, observacao, usuario_criacao, data_criacao)
SELECT k, n, '.', 69, 69, 66001, 'D', 1, 66001, 66001, 3101, 66001, 341, 66001, 1,
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days', date_trunc('day', LOCALTIMESTAMP(0)) + interval '20 days',
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '20 days', v, 2, 0.2, 0, s, o, 'KALDO_DEMO',
       LOCALTIMESTAMP(0) - interval '10 days'
  FROM (VALUES (69001, '501-1', 1250.00, 'P', 'Venda de queijos à vista'),
               (69002, '502-1', 980.40, 'P', 'Serviço de armazenagem'),
               (69003, '503-1', 1500.00, 'N', 'Aluguel de câmara fria'),
               (69004, '504-1', 2200.75, 'A', 'Venda de soro'),
               (69005, '505-1', 310.00, 'R', 'Cobrança de frete')) t(k, n, v, s, o);
UPDATE kaldo_fin.titulo_receber SET data_aprovacao = LOCALTIMESTAMP(0) - interval '2 days', usuario_aprovacao = 'GERENTE'
 WHERE sequencial_titulo_receber IN (69004, 69005);

-- The abatement instruction adds 50,00 to title 69001 (its trigger).
INSERT INTO kaldo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,
       complemento, data, data_criacao, usuario, usuario_criacao, observacao, situacao_aprovacao, sequencial_remessa,
       sequencial_retorno)
VALUES (69101, 69001, 6901, to_char(LOCALTIMESTAMP(0) + interval '40 days', 'dd/mm/yyyy'),
        LOCALTIMESTAMP(0) - interval '9 days', LOCALTIMESTAMP(0) - interval '9 days', 1, 'KALDO_DEMO',
        'Protesto combinado com o gerente da conta', NULL, 6901, 6901),
       (69102, 69001, 6902, 'Não receber após o vencimento', LOCALTIMESTAMP(0) - interval '7 days',
        LOCALTIMESTAMP(0) - interval '7 days', 1, 'KALDO_DEMO', NULL, NULL, NULL, NULL),
       (69103, 69001, 6905, '50', LOCALTIMESTAMP(0) - interval '6 days', LOCALTIMESTAMP(0) - interval '6 days', 1, 'KALDO_DEMO',
        'Abatimento pela avaria de duas caixas', NULL, NULL, NULL),
       (69104, 69001, 6906, to_char(LOCALTIMESTAMP(0) + interval '35 days', 'dd/mm/yyyy'), LOCALTIMESTAMP(0) - interval '5 days',
        LOCALTIMESTAMP(0) - interval '5 days', 1, 'KALDO_DEMO', NULL, 'A', NULL, NULL);
INSERT INTO kaldo_fin.titulo_pagar_aprovacao (sequencial_instrucao_receber, tipo, usuario, data)
VALUES (69104, 'V', 'SUPERVISOR', LOCALTIMESTAMP(0) - interval '4 days'),
       (69104, 'A', 'GERENTE', LOCALTIMESTAMP(0) - interval '3 days');

-- Follow-up comments on 69001 by two users; the demo user may delete his own
-- and, as a collection user of company 69, the others'. A cooperative remark
-- (its tab shows when the configuration names a cooperative).
INSERT INTO kaldo_ven.parametros (codigo_empresa, bo_permite_usuario_excluir, bo_permite_outros_excluir)
VALUES (69, 1, 1)
ON CONFLICT (codigo_empresa) DO UPDATE SET bo_permite_usuario_excluir = 1, bo_permite_outros_excluir = 1;
INSERT INTO kaldo_ven.parametros_usuario_cobranca (codigo_empresa, usuario) VALUES (69, 'KALDO_DEMO');
INSERT INTO kaldo_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, data_ocorrencia,
       comentario, data_prox_ocorrencia, usuario)
VALUES (69201, 69001, LOCALTIMESTAMP(0) - interval '4 days', 'Cliente pediu a segunda via do boleto por e-mail.', NULL, 'MARIA'),
       (69202, 69001, LOCALTIMESTAMP(0) - interval '1 day', 'Combinado o pagamento para a próxima semana.',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '6 days', 'KALDO_DEMO');
INSERT INTO kaldo_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber, observacao1,
       observacao2, observacao3, observacao4)
VALUES (69301, 69001, '15', '4411', '1', '1.250,00');

-- Settlement history: title 69002 received by bank (with an exchange-free
-- invoice), cheque and invoice, one invoice waiting in the workflow; title
-- 69006 "BAI" (settled by its date only, no settlement rows).
INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo)
VALUES (69001, 'Banco (cobrança)', 'B'), (69002, 'Dinheiro', 'D'), (69003, 'Cheque', 'C');
INSERT INTO kaldo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento,
       documento, data)
VALUES (69001, 66001, 'DEP', '778', date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days');
INSERT INTO kaldo_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, codigo_tipo_baixa, data,
       valor_bruto, valor_liquido, acrescimo1, desconto2, moeda_recebimento, usuario, data_criacao)
VALUES (69001, 69002, 69001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days', 300, 298, 1, 3, 1, 'MARIA',
        LOCALTIMESTAMP(0) - interval '5 days');
INSERT INTO kaldo_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_banco, codigo_agencia, numero_conta)
VALUES (69001, '000123', 341, '0691', '55501');
INSERT INTO kaldo_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber, codigo_tipo_baixa,
       data, valor_bruto, valor_liquido, moeda_recebimento)
VALUES (69001, 69002, 69003, date_trunc('day', LOCALTIMESTAMP(0)) - interval '4 days', 200, 200, 1);
INSERT INTO kaldo_fin.link_recebimento_cheque (id_recebimento_titulo_cheque, sequencial_cheque_pre) VALUES (69001, 69001);
INSERT INTO kaldo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data,
       valor_bruto, valor_liquido, numero_fatura, observacao)
VALUES (69001, 69002, 69002, date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 100, 100, 'F-6901', 'parcial');
INSERT INTO kaldo_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, codigo_tipo_baixa, data,
       valor_bruto, valor_liquido, situacao)
VALUES (69001, 69002, 69002, date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 50, 50, 'P');
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, numero_titulo_banco, codigo_empresa,
       codigo_empresa_local, sequencial_especie_titulo, origem, manual, codigo_cliente, codigo_empenho, codigo_indice,
       data_emissao, data_vencimento_original, data_vencimento, valor, valor_recebido, data_baixa, usuario_baixa,
       situacao_aprovacao, observacao, usuario_criacao, data_criacao)
VALUES (69006, '506-1', '.', 69, 69, 66001, 'D', 1, 66001, 3101, 1, date_trunc('day', LOCALTIMESTAMP(0)) - interval '30 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days', date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days',
        420, 420, date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days', 'MARIA', 'A', 'Baixado pela data', 'KALDO_DEMO',
        LOCALTIMESTAMP(0) - interval '30 days');

-- A conversion: 501-1 exchanged for two new titles; its settlement kind moves
-- the commission, so 501-1's "Comissão" tab names both.
INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, gerar_estorno_comissao)
VALUES (69004, 'Conversão de títulos', 'V', 2);
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, numero_titulo_banco, codigo_empresa,
       codigo_empresa_local, sequencial_especie_titulo, origem, manual, codigo_cliente, codigo_empenho, codigo_indice,
       data_emissao, data_vencimento_original, data_vencimento, valor, situacao_aprovacao, observacao, usuario_criacao,
       data_criacao)
SELECT k, n, '.', 69, 69, 66001, 'O', 0, 66001, 3101, 1, date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', d, d, 625,
       'A', 'Conversão do título 501-1', 'KALDO_DEMO', LOCALTIMESTAMP(0) - interval '3 days'
  FROM (VALUES (69007, '501-2', date_trunc('day', LOCALTIMESTAMP(0)) + interval '30 days'),
               (69008, '501-3', date_trunc('day', LOCALTIMESTAMP(0)) + interval '60 days')) t(k, n, d);
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber) VALUES (69007), (69008);
INSERT INTO kaldo_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente, codigo_tipo_baixa)
VALUES (6901, date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 66001, 69004);
INSERT INTO kaldo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem,
       sequencial_titulo_destino)
VALUES (6901, 6901, 69001, NULL), (6902, 6901, NULL, 69007), (6903, 6901, NULL, 69008);
INSERT INTO kaldo_fin.especie_comissao (sequencial_especie_comissao, nome, operacao) VALUES (6901, 'Comissão de venda', 'C');
INSERT INTO kaldo_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_empresa, codigo_representante, data_criacao,
       status, sequencial_especie_comissao, documento, valor_base, aliquota_comissao, valor, operacao,
       sequencial_titulo_receber)
VALUES (6901, 69, 66001, LOCALTIMESTAMP(0) - interval '10 days', 'A', 6901, '501-1', 1250, 3, 37.5, 'C', 69001);

-- A bordero: 502-1 sold to a factoring company, in the discounted portfolio.
INSERT INTO kaldo_fin.carteira (codigo_banco, carteira, descricao) VALUES (341, '69', 'Descontada (fomento)');
INSERT INTO kaldo_fin.factoring (codigo_factoring, razao_social) VALUES (6901, 'Fomento Mercantil Serra Ltda');
INSERT INTO kaldo_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES (6901, 'Desconto de duplicatas');
INSERT INTO kaldo_fin.bordero (sequencial_bordero, data, taxa, custo_registro, codigo_factoring, codigo_empresa,
       id_produto_financeiro, valor_bruto, valor_juros, valor_tarifa, recompra, outras_taxas, valor_liquido)
VALUES (6901, date_trunc('day', LOCALTIMESTAMP(0)) - interval '4 days', 2.5, 3.5, 6901, 69, 6901, 980.40, 24.51, 3.5, 0, 0,
        952.39);
UPDATE kaldo_fin.titulo_receber SET sequencial_bordero = 6901 WHERE sequencial_titulo_receber = 69002;
INSERT INTO kaldo_fin.carteira_atual (sequencial_titulo_receber, codigo_banco, carteira) VALUES (69002, 341, '69');

-- A PEFIN notice with boleto covering 503-1 and 504-1.
INSERT INTO kaldo_fin.serasa_pefin_item (id_serasa_pefin_item, sequencial_titulo_receber, indicador_tipo_comunicado)
VALUES (6901, 69003, 'B');
INSERT INTO kaldo_fin.serasa_pefin_item_documento (id_serasa_pefin_item_documento, id_serasa_pefin_item,
       sequencial_titulo_receber)
VALUES (6901, 6901, 69003), (6902, 6901, 69004);
