-- The laser print's demo on the boleto run's company 1: a third account
-- (Santander, 35003) marked for the boleto kit, with the kit's image
-- folder and the bank's receipt template; two notes with open titles on it; a
-- note of three titles on the Itaú account (keys 35104-35106, 35206-35211).
--   build/bin/kaldo-gera-boletos --db "..." --laser --notas 35106
-- prints the three Itaú slips on the default printer (--visualizar previews them);
--   build/bin/kaldo-gera-boletos --db "..." --laser --notas 35104
-- prints the first kit title through the boleto kit and ends there.

UPDATE kaldo_fin.parametros SET caminho_imagens_cobrebemx = '/opt/kaldo/cobrebemx' WHERE codigo_empresa = 1;

INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (33, 'Banco Santander (Brasil) S.A.')
ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE kaldo_fin.banco SET sequencial_conta_corrente = 35003, tipo_numeracao_boleto = 'C',
       html_boleto_cobrebemx = '<table><tr><td>Recibo do Pagador</td><td>Frigorífico Demonstração Ltda</td></tr></table>'
 WHERE codigo_banco = 33;
INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, codigo_agencia,
       numero_conta, digito, nome, codigo_cedente, digito_cedente, numero_boleto, nosso_numero_ini, nosso_numero_fim,
       cip, tipo_remessa, aceite_cobranca, imprime_sacador_avalista, utiliza_cobrebemx)
VALUES (35003, 33, 1, '3064', '00012345', '9', 'Frigorífico Demonstração Ltda', '1234567', '0', 35000, 35000, 99999,
        '000', 'SM', 'N', 0, 1);
INSERT INTO kaldo_fin.agencia (codigo_banco, codigo_agencia, digito_agencia, nome) VALUES (33, '3064', '2', 'Blumenau');
INSERT INTO kaldo_fin.carteira (codigo_banco, carteira, carteira_impressao, especie_boleto, tipo_cobranca_carteira,
       dias_protesto)
VALUES (33, '101', '101', 'DM', 0, 0);
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, carteira, multa, percentual_mora_diaria,
       cobranca_registrada)
VALUES (35003, 'Boleto Santander', 'CO', '101', 2, 1, 1);

INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante)
VALUES (35104, 35504, 1, 35001, 12), (35105, 35505, 1, 35002, 12), (35106, 35506, 1, 35002, 14);
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, codigo_empresa, codigo_cliente,
       valor_total, data_emissao)
VALUES (35104, 35804, 35104, 1, 35001, 800.00, date_trunc('day', LOCALTIMESTAMP(0))),
       (35105, 35805, 35105, 1, 35002, 640.00, date_trunc('day', LOCALTIMESTAMP(0))),
       (35106, 35806, 35106, 1, 35002, 2100.00, date_trunc('day', LOCALTIMESTAMP(0)));

-- Two kit titles on note 35804, one on 35805; three Itaú titles on 35806.
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,
       codigo_cliente, codigo_representante, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento,
       data_vencimento_original, valor, desconto, data_desconto, mora_diaria, multa, situacao_aprovacao)
SELECT t.seq, t.numero, t.parcela, 1, 1, t.cliente, 12, t.banco, CASE t.banco WHEN 33 THEN 35003 ELSE 35001 END,
       date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)) + make_interval(days => t.dias),
       date_trunc('day', LOCALTIMESTAMP(0)) + make_interval(days => t.dias), t.valor, 2,
       date_trunc('day', LOCALTIMESTAMP(0)) + make_interval(days => t.dias - 5), round(t.valor * 0.0003, 2), 2, 'A'
  FROM (VALUES (35206, '35804', 1, 35001, 33, 30, 400.00), (35207, '35804', 2, 35001, 33, 60, 400.00),
               (35208, '35805', 1, 35002, 33, 28, 640.00), (35209, '35806', 1, 35002, 341, 30, 700.00),
               (35210, '35806', 2, 35002, 341, 60, 700.00), (35211, '35806', 3, 35002, 341, 90, 700.00))
       AS t(seq, numero, parcela, cliente, banco, dias, valor);
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
VALUES (35206, 35104, 35104), (35207, 35104, 35104), (35208, 35105, 35105), (35209, 35106, 35106),
       (35210, 35106, 35106), (35211, 35106, 35106);
