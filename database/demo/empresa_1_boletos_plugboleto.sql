-- The boleto-registration service's demo (keys 37500-37699): bank 237 with two
-- accounts of remittance type "PM" for company 1 (the second with its own
-- remark using the placeholders), two open titles of a collection kind "CO"
-- on them (the first with the our-number "." still to be numbered) and one
-- title on the "SM" account of bank 341. Company 1 e-mails its boletos
-- (ENVIAR_EMAIL_BOLETO 1, set by the e-mail demo). kaldo-host
-- --tela boleto-titulo:37601 opens the boleto dialog of the first; tools/run
-- points the service's settings at the fake that kaldo-edoc-fake serves.
UPDATE kaldo_fin.parametros SET enviar_email_boleto = 1 WHERE codigo_empresa = 1;

INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (237, 'Banco Bradesco S.A.')
ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE kaldo_fin.banco SET sequencial_conta_corrente = 37501, tipo_numeracao_boleto = 'C',
       local_pagamento = 'Pagável em qualquer banco até o vencimento'
 WHERE codigo_banco = 237;
INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, codigo_agencia,
       numero_conta, digito, nome, numero_boleto, nosso_numero_ini, nosso_numero_fim, tipo_remessa, aceite_cobranca,
       tipo_impressao_plugboleto, utiliza_observacao_boleto, observacao_boleto)
VALUES (37501, 237, 1, '3395', '0012345', '6', 'Frigorífico Demonstração Ltda', 37500, 37500, 99999, 'PM', 'N', 1, 0, NULL),
       (37502, 237, 1, '3395', '0067890', '1', 'Frigorífico Demonstração Ltda', 37700, 37700, 99999, 'PM', 'N', 1, 1,
        'Referente à nota <numero nota>, pedido <numero pedido>, cliente <codigo cliente>. Multa de R$ <valor_multa> '
        || 'após o vencimento.<valor abatimento> <dias protesto>.');
INSERT INTO kaldo_fin.agencia (codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (237, '3395', '2', 'Blumenau Centro') ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.carteira (codigo_banco, carteira, carteira_impressao, especie_boleto, tipo_cobranca_carteira,
       dias_protesto)
VALUES (237, '09', '09', 'DM', 0, 10) ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, carteira, multa, percentual_mora_diaria,
       cobranca_registrada)
VALUES (37501, 'Boleto Bradesco Registrado', 'CO', '09', 2, 1, 1);

INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante)
VALUES (37501, 37551, 1, 35001, 12);
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, codigo_empresa, codigo_cliente,
       valor_total, data_emissao)
VALUES (37501, 37801, 37501, 1, 35001, 4321.00, date_trunc('day', LOCALTIMESTAMP(0)));

INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, numero_titulo_banco, parcela,
       codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_representante, codigo_banco, sequencial_conta_corrente,
       id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor, mora_diaria, multa,
       situacao_aprovacao)
SELECT t.seq, t.numero, t.nosso, t.parcela, 1, 1, 35001, 12, t.banco, t.conta, t.especie,
       date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)) + make_interval(days => t.dias),
       date_trunc('day', LOCALTIMESTAMP(0)) + make_interval(days => t.dias), t.valor, round(t.valor * 0.0003, 2), 2, 'A'
  FROM (VALUES (37601, '37801', '.', 1, 237, 37501, 37501, 30, 2160.50),
               (37602, '37801', '37702', 2, 237, 37502, 37501, 60, 2160.50),
               (37603, '37801', NULL, 3, 341, 35001, 35001, 90, 1234.56))
       AS t(seq, numero, nosso, parcela, banco, conta, especie, dias, valor);
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
VALUES (37601, 37501, 37501), (37602, 37501, 37501), (37603, 37501, 37501);
