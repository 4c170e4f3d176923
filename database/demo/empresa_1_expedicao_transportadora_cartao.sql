-- Demo of the follow-ups of a load list's send (Romaneio tab, "Envia" and
-- "Reenvia Email"): customer 56001 asks for its expedition file by e-mail in
-- the CSV layout 56001, queued with the company's auto-text; carrier 56001
-- asks for its notice with template 56002 at two addresses; load list 56001
-- of company 1 holds one authorised note of each customer, the second of a
-- card-paid order (collection kind 56001, checkout integration 56001) whose
-- pre-authorisation history ends in ten days. The notes with boletos and
-- duplicatas are those of empresa_1_boletos.sql and
-- empresas_32_2_boletos_notas_faturadas.sql. Keys 56000-56099.
INSERT INTO kaldo_ven.entidade (id_entidade, razao_social, nome, ativa)
VALUES (56001, 'Mercado Leitora Demonstração Ltda', 'Mercado Leitora', 1),
       (56002, 'Transportes Aviso Demonstração Ltda', 'Transportes Aviso', 1),
       (56003, 'Empório Cartão Demonstração Ltda', 'Empório Cartão', 1);
INSERT INTO kaldo_ven.entidade_email (id_entidade, email, tipo_mail)
VALUES (56001, 'expedicao@mercado-leitora.example', 'FA'),
       (56002, 'trafego@transportes-aviso.example', 'FA'),
       (56002, 'monitoramento@transportes-aviso.example', 'FA'),
       (56003, 'fiscal@emporio-cartao.example', 'FA');

INSERT INTO kaldo_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, formato, ativo, expedicao)
VALUES (56001, 'Leitora Mercado (CSV)', 'E', 1, 1);
INSERT INTO kaldo_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, campo, formato, ordem)
VALUES (56001, 56001, 'NUMERO_NOTA', '999999', 10),
       (56002, 56001, 'DATA_EMISSAO', 'dd/mm/yyyy', 20),
       (56003, 56001, 'CODIGO_PRODUTO', '1234567890', 30),
       (56004, 56001, 'DESCRICAO_PRODUTO', '123456789012345678901234567890', 40),
       (56005, 56001, 'PESO_LIQUIDO', '000000,000', 50),
       (56006, 56001, 'TEXTO_FIXO_1', 'KALDO', 60);
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, enviar_arquivo_expedicao_email,
            id_layout_arquivo_exp_rec)
VALUES (56001, 56001, 'Mercado Leitora Demonstração Ltda', '44.555.666/0001-10', 1, 56001),
       (56003, 56003, 'Empório Cartão Demonstração Ltda', '55.666.777/0001-20', 0, NULL);

INSERT INTO kaldo.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (7, 'Arquivo Expedição', 'expedicao@frigorifico.example')
ON CONFLICT (id_processo_notificacao) DO NOTHING;
INSERT INTO kaldo.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)
VALUES (56001, 7, 'Arquivo da expedição do pedido <NUMERO_PEDIDO>',
        'Segue em anexo o arquivo da expedição do pedido <NUMERO_PEDIDO>.'),
       (56002, 7, 'Romaneio <sequencial_romaneio> - placa <placa_veiculo>',
        'Prezados, <razao_social_transportadora>:' || chr(13) || chr(10) ||
        'a <razao_social_empresa> carregou as notas abaixo.' || chr(13) || chr(10) || '<lista_dados_notas>');
UPDATE kaldo_ven.parametros SET id_auto_texto_exped_fat_email = 56001 WHERE codigo_empresa = 1;

INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, cgc, cidade, uf, id_entidade,
            enviar_email_transportadora, id_auto_texto)
VALUES (56001, 'Transportes Aviso Demonstração Ltda', '66.777.888/0001-30', 'Cuiabá', 'MT', 56002, 1, 56002);

-- The card checkout of the card-paid order.
INSERT INTO kaldo_mat.integracao_api (id_integracao_api, nome, url, usuario)
VALUES (56001, 'Cielo Checkout (demonstração)', 'https://checkout.example/', 'demo');
-- The calls of a card order's cancellation (tools/run points the API at its fake).
INSERT INTO kaldo_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure)
VALUES (56001, 'Token', 'api/public/v2/token'),
       (56001, 'ConsultarPagamentoIDLink', 'api/public/v1/products'),
       (56001, 'CancelarTransacao', 'api/public/v2/orders'),
       (56001, 'ExcluirLinkPagamento', 'api/public/v1/products');
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, tipo_integracao_api, id_integracao_api)
VALUES (56001, 'CT', 'Cartão de Crédito Checkout', 1, 56001);

INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, placa_veiculo,
            uf_placa, sequencial_transportadora)
VALUES (56001, 1, date_trunc('day', LOCALTIMESTAMP(0)) + interval '6 hours',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '8 hours', 'F', 'AVS5E01', 'MT', 56001);
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
            situacao, tipo_cobranca, id_especie_cobranca, order_number_link, cartao_situacao, data_emissao)
VALUES (56001, 556001, 56001, 1, 56001, 'F', 'CA', NULL, NULL, NULL, date_trunc('day', LOCALTIMESTAMP(0))),
       (56002, 556002, 56001, 1, 56003, 'F', 'CT', 56001, 'demo-56002', 'A', date_trunc('day', LOCALTIMESTAMP(0)));
INSERT INTO kaldo_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data,
            data_evento, vigencia_autorizacao, valor, status, bandeira, codigo_autorizacao)
VALUES (nextval('kaldo_ven.sq_historico_transacao_cartao'), 56002, 'F', date_trunc('day', LOCALTIMESTAMP(0)),
        date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)) + interval '10 days', 850.00, 7,
        'Visa', 'DEMO01');
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, origem, sequencial_nota, especie,
            serie, numero_documento, situacao, forma_emissao, chave_acesso, data_emissao, valor_total, peso_bruto,
            id_entidade_dest, nome_dest, data_criacao)
SELECT 56000 + n, 1, 1, 'F', 56000 + n, 'NFE', '1', 56000 + n, 'A', 1,
       '5126121122233300018155001' || lpad((56000 + n)::text, 9, '0') || '100056000' || n,
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours', 425 * n, 50 * n, e, r,
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours'
  FROM (VALUES (1, 56001, 'Mercado Leitora Demonstração Ltda'), (2, 56003, 'Empório Cartão Demonstração Ltda')) v (n, e, r);
INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, unidade_medida,
            quantidade, valor_unitario, valor_total)
VALUES (56001, 56001, 1, '31501', 'PICANHA BOVINA RESFRIADA', 'KG', 12.345, 34.43, 425.04),
       (56002, 56001, 2, '31502', 'FRALDINHA BOVINA RESFRIADA', 'KG', 8.5, 0, 0),
       (56003, 56002, 1, '31501', 'PICANHA BOVINA RESFRIADA', 'KG', 24.69, 34.43, 850.08);
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, sequencial_pedido,
            codigo_empresa, nota_saida, serie, situacao, data_emissao, peso_bruto, valor_total)
SELECT 56000 + n, 56000 + n, 56001, 56000 + n, 1, 56000 + n, '1', 'A', date_trunc('day', LOCALTIMESTAMP(0)),
       50 * n, 425 * n
  FROM generate_series(1, 2) n;
