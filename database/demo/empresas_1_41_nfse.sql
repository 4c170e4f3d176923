-- Demo of the NFSe tab of the document centre (keys 41000-41099): company 1
-- (São Paulo, the server's standard layout) with two service invoices in
-- typing, the first with two titles; company 41, a service company in Tormali
-- (its own layout) with one, its server not configured. `tools/run --edoc
-- nfse:41001,41002` opens the tab on company 1's.
UPDATE kaldo_fis.empresa SET inscricao_municipal = COALESCE(inscricao_municipal, '7654321'),
       codigo_municipio = COALESCE(codigo_municipio, '3550308'),
       email_financeiro = COALESCE(email_financeiro, 'financeiro@plantademo.example')
 WHERE codigo_empresa = 1;
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, uf, cidade, tipo_pessoa,
                               inscricao_municipal, codigo_municipio, email_financeiro)
VALUES (41, 'Serviços Tormali Demonstração Ltda', 'SERV', '44.555.666/0001-70', 'SP', 'Tormali', 'J', '4141', '3554102',
        'financeiro@servicostormali.example');
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, serie_nfse) VALUES (41, 1, '1')
ON CONFLICT (codigo_empresa) DO UPDATE SET serie_nfse = EXCLUDED.serie_nfse;
UPDATE kaldo_ven.parametros SET serie_nfse = '1' WHERE codigo_empresa = 1;
INSERT INTO kaldo_nfe.parametros (codigo_empresa, edoc_delimitador, qtd_dias_notificacao, identificacao_ambiente_nfe)
VALUES (41, '|', 50, 2);

INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, razao_social, fantasia, cpf_cnpj, inscricao_estadual,
                                inscricao_municipal, endereco, numero, bairro, cidade, codigo_municipio, uf, cep, fone,
                                tipo_pessoa, codigo_pais)
VALUES (41001, 41001, 'Condomínio Tomador de Serviços', 'Tomador Serviços', '66.777.888/0001-40', NULL, '998877',
        'Rua das Palmeiras', '120', 'Centro', 'Campinas', '3509502', 'SP', '13010-100', '(19) 3232-4100', 'J', 1058)
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO kaldo_ven.entidade_email (id_entidade, email, tipo_mail, id_cliente_mail)
VALUES (41001, 'financeiro@tomadorservicos.example', 'FA', 41001);
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, endereco, endereco_cobranca)
VALUES (41001, 41001, 'Rua das Palmeiras, 120', 'Caixa Postal 4100, Campinas - SP')
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, origem, especie, serie, numero_documento,
                                   situacao, forma_emissao, valor_total, data_emissao, id_entidade_dest, nome_dest,
                                   usuario_criacao, data_criacao)
SELECT 41000 + n, CASE WHEN n = 3 THEN 41 ELSE 1 END, 1, 'F', 'NFSE', '1', 41000 + n, 'D', 1, 1500 * n,
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '8 hours', 41001, 'Condomínio Tomador de Serviços', 'KALDO_DEMO',
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours'
  FROM generate_series(1, 3) n;
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, numero_nota, data_saida, valor_total,
                                  codigo_atividade_servico, observacoes_corpo)
SELECT 41000 + n, 41000 + n, CASE WHEN n = 3 THEN 41 ELSE 1 END, 41000 + n, date_trunc('day', LOCALTIMESTAMP(0)),
       1500 * n, '0107', 'Manutenção predial do mês'
  FROM generate_series(1, 3) n;
INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, quantidade,
                                         valor_unitario, valor_total, codigo_natureza_operacao, base_calculo_pis,
                                         aliquota_percentual_pis, base_calculo_cofins, aliquota_percentual_cofins, csll,
                                         irrf, inss, aliquota_issqn_nfe)
SELECT 41000 + n, 41000 + n, 'Manutenção predial preventiva', 1, 1500 * n, 1500 * n, 5933, 1500 * n, 0.65, 1500 * n, 3,
       1, 1.5, 11, 2
  FROM generate_series(1, 3) n;
-- Two titles for the first invoice, one for each of the others.
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, codigo_cliente, numero_titulo,
                                      data_vencimento, valor, codigo_empresa)
VALUES (41011, 41001, 41001, '41001-1', date_trunc('day', LOCALTIMESTAMP(0)) + interval '30 days', 750, 1),
       (41012, 41001, 41001, '41001-2', date_trunc('day', LOCALTIMESTAMP(0)) + interval '60 days', 750, 1),
       (41021, 41002, 41001, '41002-1', date_trunc('day', LOCALTIMESTAMP(0)) + interval '30 days', 3000, 1),
       (41031, 41003, 41001, '41003-1', date_trunc('day', LOCALTIMESTAMP(0)) + interval '30 days', 4500, 41);
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
VALUES (41011, 41001), (41012, 41001), (41021, 41002), (41031, 41003);
