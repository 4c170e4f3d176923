-- Boleto e-mail and homologation demo (keys 36000-36999): company 1 e-mails its
-- boletos with a tagged template; the first boleto customer has two finance
-- addresses; the Itaú account's boleto kind is in homologation, the Caixa one
-- has no homologation row.
UPDATE kaldo_fin.parametros SET enviar_email_boleto = 1, id_auto_texto = 36001 WHERE codigo_empresa = 1;
INSERT INTO kaldo.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (36001, 'Envio de boletos', 'cobranca@frigorifico.example');
INSERT INTO kaldo.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)
VALUES (36001, 36001, 'Boleto <EMPRESA_RAZAO_SOCIAL> - NF <TITULO_NUMERO_NOTA>',
        'Prezado(a) <CLIENTE_RAZAO_SOCIAL> (<CLIENTE_CNPJ>),' || chr(13) || chr(10) ||
        'segue o boleto do título com vencimento em <TITULO_DATA_VENCIMENTO>: <LISTA_ANEXO>.' || chr(13) || chr(10) ||
        '<EMPRESA_RAZAO_SOCIAL> - <EMPRESA_CIDADE>/<EMPRESA_UF>');
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, codigo_entidade, nome) VALUES (36001, 1, 35001, 'Açougue Bom Corte Ltda')
ON CONFLICT (id_entidade) DO NOTHING;
UPDATE kaldo_fin.cliente SET id_entidade = 36001 WHERE codigo_cliente = 35001;
INSERT INTO kaldo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
VALUES (36001, 36001, 'FI', 'financeiro@bomcorte.example'), (36002, 36001, 'FI', 'contas@bomcorte.example'),
       (36003, 36001, 'CP', 'compras@bomcorte.example');
INSERT INTO kaldo_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente, homologado)
VALUES (36001, 35001, 35001, 0);
