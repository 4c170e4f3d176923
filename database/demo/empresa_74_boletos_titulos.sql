-- Demo data of the receivable titles browse and the title editor's boleto
-- tab (kaldo-host --tela titulos-receber, --tela titulo-receber:KEY).
-- Company 74 with banks 341 and 104 of company 1's boleto demo: account
-- 74001 (341, local boletos, homologated), 74002 (104, not homologated) and
-- 74003 (341, registered through the boleto service: "PM"); collection
-- kinds 74001 "CO" on 341, 74002 "CA" and 74003 "CO" on 104; withdrawal
-- instruction 7470; conversion kind 7490. Titles (keys 74001 to 74099), to
-- be marked in the browse: 74001 without a boleto, 74002 with a stored one,
-- 74003 of kind "CA" (with an inconsistency of an earlier run), 74004
-- settled, 74005 with a note whose NF-e is not authorised, 74006 on the
-- account that is not homologated, 74007 part-settled with a boleto, 74008
-- with the withdrawal instruction and a boleto, 74009 on the "PM" account,
-- 74010 covered by the PEFIN items 7401 (remittance 7401 still open) and
-- 7402 (remittance 7402 closed).

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, endereco, numero, bairro, cep, cidade, uf,
       email_financeiro, codigo_indice)
VALUES (74, 'Frigorífico Boletos Demonstração Ltda', '74.222.333/0001-40', 'Rua do Comércio', '740', 'Centro',
        '89010000', 'Blumenau', 'SC', 'financeiro@boletos.example', 1)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa)
SELECT 'KALDO_DEMO', 74 WHERE NOT EXISTS (SELECT 1 FROM kaldo.empresas_permitidas_dados WHERE usuario = 'KALDO_DEMO' AND codigo_empresa = 74);
UPDATE kaldo_rh.funcionario SET visualizar_titulo_receber = 1 WHERE username = 'KALDO_DEMO';
INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT (codigo_indice) DO NOTHING;
INSERT INTO kaldo_fin.parametros (codigo_empresa, codigo_especie_cobranca, obrigatorio_objeto_custo, separador_sufixo_parcela,
       enviar_email_boleto)
VALUES (74, 74001, 0, '-', 0)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_ven.parametros (codigo_empresa, desconto_abatimento_boleto, codigo_instrucao_cancelamento)
VALUES (74, 0, 7470)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (341, 'Itaú Unibanco S.A.'), (104, 'Caixa Econômica Federal')
ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO kaldo_fin.agencia (codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (341, '0740', '0', 'Blumenau Norte'), (104, '0741', '1', 'Blumenau Sul')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.carteira (codigo_banco, carteira, carteira_impressao, especie_boleto, tipo_cobranca_carteira, dias_protesto)
SELECT b, c, c, 'DM', 0, 5 FROM (VALUES (341, '109'), (104, '14')) v(b, c)
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_fin.carteira x WHERE x.codigo_banco = v.b AND x.carteira = v.c);
INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, codigo_agencia, numero_conta,
       digito, nome, codigo_cedente, digito_cedente, numero_boleto, nosso_numero_ini, nosso_numero_fim, cip, tipo_remessa,
       aceite_cobranca, imprime_sacador_avalista)
VALUES (74001, 341, 74, '0740', '74001', '1', 'Boletos Itaú', '740001', '1', 74000, 74000, 79999, '000', 'SM', 'N', 0),
       (74002, 104, 74, '0741', '74002', '2', 'Boletos Caixa', '740002', '2', 74000, 74000, 79999, '000', 'SM', 'N', 0),
       (74003, 341, 74, '0740', '74003', '3', 'Boletos Registrados', '740003', '3', 74000, 74000, 79999, '000', 'PM', 'N', 0);
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, carteira, multa, percentual_mora_diaria,
       codigo_banco, cobranca_registrada)
VALUES (74001, 'Cobrança Itaú', 'CO', '109', 2, 1, 341, 1), (74002, 'Carteira', 'CA', NULL, 0, 0, NULL, 0),
       (74003, 'Cobrança Caixa', 'CO', '14', 2, 1, 104, 1);
INSERT INTO kaldo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado)
VALUES (74001, 74001, 1), (74001, 74003, 1);

INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (74001, 'DM', 'Duplicata Mercantil') ON CONFLICT (sequencial_especie_titulo) DO NOTHING;
INSERT INTO kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (74001, 'Receitas', 'R')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro)
VALUES (74001, 'Vendas de Carnes', 74001, 1, 1) ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber)
VALUES (7480, 'Banco', 'B', 1), (7490, 'Boleto Complementar', 'V', 1) ON CONFLICT (codigo_tipo_baixa) DO NOTHING;
INSERT INTO kaldo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,
       complemento, visivel_titulo_receber, necessita_aprovacao, atualiza_titulo)
VALUES (7470, 'Retirar do banco', 'N', NULL, 0, 1, 0, 0);

INSERT INTO kaldo_ven.entidade (id_entidade, nome, ativa) VALUES (74001, 'Açougue Central', 1), (74002, 'Casa de Carnes Sul', 1)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cnpj, cgc, tipo_pessoa, endereco,
       numero, bairro, cep, cidade, uf)
VALUES (74001, 74001, 'Açougue Central Ltda', 'Açougue Central', '74.345.678/0001-95', '74.345.678/0001-95', 'J',
        'Rua das Flores', '10', 'Centro', '89010000', 'Blumenau', 'SC'),
       (74002, 74002, 'Casa de Carnes Sul Ltda', 'Carnes Sul', '74.456.789/0001-10', '74.456.789/0001-10', 'J',
        'Avenida Brasil', '200', 'Garcia', '89010000', 'Blumenau', 'SC')
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,
       sequencial_especie_titulo, codigo_empenho, codigo_cliente, id_especie_cobranca, codigo_banco, sequencial_conta_corrente,
       valor, valor_recebido, multa, mora_diaria, origem, manual, codigo_indice, numero_titulo_banco, data_emissao,
       data_vencimento_original, data_vencimento, data_baixa)
SELECT t.chave, t.numero, 1, 74, 74, 74001, 74001, t.cliente, t.especie, t.banco, t.conta, t.valor, 0, 2, 0.5, 'D', 1, 1, '.',
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days',
       date_trunc('day', LOCALTIMESTAMP(0)) + t.dias * interval '1 day',
       date_trunc('day', LOCALTIMESTAMP(0)) + t.dias * interval '1 day',
       CASE WHEN t.liquidado THEN date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day' END
  FROM (VALUES (74001, '7401-1', 74001, 74001, 341, 74001, 1250.40, 20, false),
               (74002, '7402-1', 74001, 74001, 341, 74001, 980.00, 15, false),
               (74003, '7403-1', 74002, 74002, NULL, NULL, 310.00, 25, false),
               (74004, '7404-1', 74001, 74001, 341, 74001, 450.00, -5, true),
               (74005, '7405-1', 74002, 74001, 341, 74001, 2200.00, 30, false),
               (74006, '7406-1', 74002, 74003, 104, 74002, 760.00, 12, false),
               (74007, '7407-1', 74001, 74001, 341, 74001, 1500.00, -3, false),
               (74008, '7408-1', 74002, 74001, 341, 74001, 640.00, 8, false),
               (74009, '7409-1', 74001, 74001, 341, 74003, 1120.00, 18, false),
               (74010, '7410-1', 74002, 74001, 341, 74001, 890.00, -40, false))
       t(chave, numero, cliente, especie, banco, conta, valor, dias, liquidado);
UPDATE kaldo_fin.titulo_receber SET valor_recebido = valor WHERE sequencial_titulo_receber = 74004;

-- Stored boletos (a one-page PDF each).
INSERT INTO kaldo_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo, boleto_impresso,
       usuario_criacao, data_criacao, origem, valor_boleto, justificativa)
SELECT nextval('kaldo_fin.sq_titulo_receber_boleto'), b.titulo, 'boleto_' || b.titulo || '.pdf',
       convert_to('%PDF-1.4' || chr(10) || '1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj 2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj'
                  || ' 3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]>>endobj' || chr(10) || 'trailer<</Root 1 0 R>>'
                  || chr(10) || '%%EOF', 'UTF8'),
       'KALDO_DEMO', LOCALTIMESTAMP(0) - b.dias * interval '1 day', b.origem, b.valor, b.justificativa
  FROM (VALUES (74002, 3, 'A', 980.00, NULL), (74007, 12, 'M', 1500.00, 'Segunda via pedida pelo cliente'),
               (74008, 6, 'M', 640.00, 'Reemissão após prorrogação')) b(titulo, dias, origem, valor, justificativa);

-- 74003: the earlier run's problem.
INSERT INTO kaldo_fin.titulo_receb_inconsistencia (id_titulo_receb_inconsistencia, sequencial_titulo_receber, mensagem)
VALUES (74001, 74003, 'Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!');

-- 74005: its note's NF-e is still pending.
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento, codigo_empresa)
VALUES (74005, 'P', 7405, 74);
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, data_emissao)
VALUES (74005, 7405, 74, 74005, date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days');
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
VALUES (74005, 74005);

-- 74007: 600,00 received by the bank.
INSERT INTO kaldo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento,
       documento, data)
VALUES (74001, 74001, 'DEP', '7407', date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days');
INSERT INTO kaldo_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, codigo_tipo_baixa, data,
       valor_bruto, valor_liquido, usuario, data_criacao)
VALUES (74001, 74007, 7480, date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 600, 600, 'KALDO_DEMO',
        LOCALTIMESTAMP(0) - interval '2 days');
INSERT INTO kaldo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao_cobranca, data, data_criacao)
VALUES (74007, 7470, LOCALTIMESTAMP(0) - interval '1 day', LOCALTIMESTAMP(0) - interval '1 day'),
       (74008, 7470, LOCALTIMESTAMP(0) - interval '1 day', LOCALTIMESTAMP(0) - interval '1 day');

-- 74010: two PEFIN notices with a boleto, one remittance open and one closed.
INSERT INTO kaldo_fin.serasa_pefin (id_serasa_pefin, numero_remessa, data_criacao, data_fechamento, usuario_fechamento)
VALUES (7401, 7401, LOCALTIMESTAMP(0) - interval '2 days', NULL, NULL),
       (7402, 7402, LOCALTIMESTAMP(0) - interval '9 days', LOCALTIMESTAMP(0) - interval '8 days', 'KALDO_DEMO');
INSERT INTO kaldo_fin.serasa_pefin_item (id_serasa_pefin_item, sequencial_titulo_receber, indicador_tipo_comunicado,
       id_serasa_pefin, codigo_empresa, data_emissao, data_vencimento, valor_boleto, id_especie_cobranca, numero_titulo,
       numero_titulo_banco, data_base)
VALUES (7401, 74010, 'B', 7401, 74, date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)) + interval '10 days',
        925.60, 74001, 'PEFIN-7401', '.', date_trunc('day', LOCALTIMESTAMP(0))),
       (7402, 74010, 'B', 7402, 74, date_trunc('day', LOCALTIMESTAMP(0)) - interval '8 days',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '2 days', 910.35, 74001, 'PEFIN-7402', '.',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '8 days');
INSERT INTO kaldo_fin.serasa_pefin_item_documento (id_serasa_pefin_item_documento, id_serasa_pefin_item, sequencial_titulo_receber)
VALUES (7401, 7401, 74010), (7402, 7402, 74010);
