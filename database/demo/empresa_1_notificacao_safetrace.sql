-- Notification screen and traceability demo (keys 50000-50999): process 1
-- (finance) sends from its default address with two templates; two customers
-- with finance addresses and one without any. Company 1 takes part in the
-- traceability service and has a failure-notice template (its service
-- address, user and password are left for the installation to fill).
INSERT INTO kaldo.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (1, 'Financeiro', 'financeiro@frigorifico.example')
ON CONFLICT (id_processo_notificacao) DO NOTHING;
INSERT INTO kaldo.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)
VALUES (50001, 1, 'Títulos em aberto', 'Prezado cliente, segue a relação dos títulos em aberto: <LISTA_ANEXO>.'),
       (50002, 1, 'Boleto do mês', 'Segue o boleto com vencimento no dia 10/01/2027.');
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, codigo_entidade, nome)
VALUES (50001, 1, 50001, 'Casa de Carnes Pampa Ltda'), (50002, 1, 50002, 'Mercado Serra Azul S.A.'),
       (50003, 1, 50003, 'Empório Vale Verde')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO kaldo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
VALUES (50001, 50001, 'FI', 'financeiro@pampa.example'), (50002, 50001, 'FI', 'contas@pampa.example'),
       (50003, 50001, 'CP', 'compras@pampa.example'), (50004, 50002, 'FI', 'pagar@serraazul.example');

INSERT INTO kaldo.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (50010, 'Rastreabilidade', 'rastreio@frigorifico.example');
INSERT INTO kaldo.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)
VALUES (50010, 50010, 'Falha Safe Trace - romaneio <SEQUENCIAL_ROMANEIO>',
        'O envio do romaneio <SEQUENCIAL_ROMANEIO> ao Safe Trace falhou. Resposta: ');
UPDATE kaldo_ven.parametros SET integra_safe_trace = 1, destinatario_safe_trace = 'qualidade@frigorifico.example',
       id_auto_texto_safe_trace = 50010
 WHERE codigo_empresa = 1;
