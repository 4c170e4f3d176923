-- Demo data of the boleto print dialog of the invoiced notes ("&Boleto" on the
-- invoiced-notes screen). Company 32 ("FRIG", load list 32501) prints laser
-- slips: notes 4101 and 4103 have open "CO" titles on an Itaú account whose
-- our-number range is near its end (341, account 32511) and on a Caixa
-- account printed through the boleto kit (104, account 32512). Company 2
-- ("AGRI", load list 32502) prints dot-matrix slips: notes 1201 and 1202 have
-- open "CO" titles on Bradesco (237), whose print routine is not built yet,
-- so "&Imprimir" ends in the dispatch's message box. Keys 32511 to 32599.

INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (237, 'Banco Bradesco S.A.')
ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE kaldo_fin.banco SET procedure_imprime_boleto = 'ex_imprime_boletos_nota_saida_bradesco',
       sequencial_conta_corrente = COALESCE(sequencial_conta_corrente, 32513), tipo_numeracao_boleto = 'C'
 WHERE codigo_banco = 237;
INSERT INTO kaldo_fin.agencia (codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (341, '3251', '1', 'Sinop'), (104, '3252', ' ', 'Sinop'), (237, '3253', '4', 'Lucas do Rio Verde')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, codigo_agencia,
       numero_conta, digito, descricao, nome, codigo_cedente, digito_cedente, numero_boleto, nosso_numero_ini,
       nosso_numero_fim, flag_mensagem, quantidade_resta_msg, cip, aceite_cobranca, utiliza_cobrebemx)
VALUES (32511, 341, 32, '3251', '32511', '4', 'Cobrança Itaú Sinop', 'Frigorífico Demonstração Filial Sinop',
        '325110', '2', 9995, 1, 10000, 1, 20, '000', 'N', 0),
       (32512, 104, 32, '3252', '00032512', '7', 'Cobrança Caixa Sinop', 'Frigorífico Demonstração Filial Sinop',
        '325120', '3', 3250, 1, 99999, 1, 20, '000', 'N', 1),
       (32513, 237, 2, '3253', '32513', '1', 'Cobrança Bradesco', 'Agro Demonstração', '325130', '5', 100, 1,
        99999, 0, 0, '000', 'N', 0);
INSERT INTO kaldo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado)
VALUES (32502, 32511, 1), (32502, 32512, 1), (32502, 32513, 1);
UPDATE kaldo_fin.especie_cobranca SET carteira = '109', multa = 2, percentual_mora_diaria = 3
 WHERE id_especie_cobranca = 32502;
INSERT INTO kaldo_fin.parametros (codigo_empresa, imprime_boleto_laser, caminho_imagens_cobrebemx)
VALUES (32, 1, '/tmp/kaldo-cobrebemx'), (2, 0, NULL)
ON CONFLICT (codigo_empresa) DO UPDATE SET imprime_boleto_laser = EXCLUDED.imprime_boleto_laser,
       caminho_imagens_cobrebemx = EXCLUDED.caminho_imagens_cobrebemx;
UPDATE kaldo_ven.pedido SET id_especie_cobranca = 32502 WHERE sequencial_pedido IN (32501, 32503, 32507, 32508);

INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, id_especie_cobranca,
       codigo_cliente, codigo_empresa, codigo_empresa_local, codigo_banco, sequencial_conta_corrente, data_emissao,
       data_vencimento, mora_diaria, multa, desconto)
VALUES (32511, '4101-1', 9225.00, 32502, 32501, 32, 32, 341, 32511, timestamp '2025-01-10', timestamp '2025-02-07',
        4.61, 2, 0),
       (32512, '4101-2', 9225.00, 32502, 32501, 32, 32, 341, 32511, timestamp '2025-01-10', timestamp '2025-03-07',
        4.61, 2, 0),
       (32513, '4103-1', 3120.00, 32502, 32501, 32, 32, 104, 32512, timestamp '2025-01-10', timestamp '2025-02-07',
        1.56, 2, 0),
       (32514, '1201-1', 4800.00, 32502, 32503, 2, 2, 237, 32513, timestamp '2025-01-10', timestamp '2025-02-07',
        2.40, 2, 0),
       (32515, '1202-1', 2650.30, 32502, 32503, 2, 2, 237, 32513, timestamp '2025-01-10', timestamp '2025-02-07',
        1.33, 2, 0);
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
                                                     sequencial_pedido, titulo_adiantamento)
VALUES (32511, 32501, 32501, 0), (32512, 32501, 32501, 0), (32513, 32503, 32503, 0), (32514, 32507, 32507, 0),
       (32515, 32508, 32508, 0);
