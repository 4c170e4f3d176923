-- Demo data of the bank registry (kaldo-host --tela banco): financial
-- products, two of them offered by Bradesco (237); bank 748 (Sicredi), whose
-- account 148748 is the correspondent account of the homologated Banco do
-- Brasil account 148749, so its code, name and "Banco Correspondente" stay
-- locked; Itaú (341) has no homologated account and is free, and maps two
-- statement texts to bank histories.

INSERT INTO kaldo_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES
  (148001, 'Desconto de Duplicatas'), (148002, 'Vendor'), (148003, 'Compror'), (148004, 'Conta Garantida')
ON CONFLICT (id_produto_financeiro) DO NOTHING;

INSERT INTO kaldo_fin.banco (codigo_banco, nome, home_page, leiaute_pagfor, numero_inicial_remessa_pagfor, codigo_ispb) VALUES
  (748, 'Banco Cooperativo Sicredi', 'www.sicredi.com.br', 'CNAB 240', 1, '01181521')
ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE kaldo_fin.banco SET home_page = 'www.itau.com.br', retorno_pagamento_eletronico = 'S', numero_inicial_remessa_pagfor = 1
 WHERE codigo_banco = 341;

INSERT INTO kaldo_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco) VALUES
  (148001, 148001, 237), (148002, 148002, 237)
ON CONFLICT (id_banco_produto_financeiro) DO NOTHING;

INSERT INTO kaldo_fin.agencia (codigo_banco, codigo_agencia, nome) VALUES (748, '0101', 'Sicredi Centro'), (1, '1480', 'Centro')
ON CONFLICT (codigo_banco, codigo_agencia) DO NOTHING;
INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito, codigo_banco, codigo_agencia, descricao,
  seq_conta_correspondente) VALUES
  (148748, '74801', '1', 748, '0101', 'Sicredi - conta correspondente', NULL),
  (148749, '14801', '9', 1, '1480', 'Banco do Brasil - cobrança via Sicredi', 148748)
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;
INSERT INTO kaldo_fin.homologacao_boleto (sequencial_conta_corrente, homologado) VALUES (148749, 1);

-- Statement mappings of Itaú: a deposit text to the credit history "Depósito
-- em Conta" of the settlement demo, a fee text to a debit history only.
INSERT INTO kaldo_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento, permite_alterar_especie)
VALUES (148901, 'Tarifa de Manutenção', 'TAR', 0)
ON CONFLICT (codigo_historico_bancario) DO NOTHING;
INSERT INTO kaldo_fin.historico_conciliacao_extrato (id_histor_conciliacao_extrato, codigo_banco, historico_correspondente,
  codigo_historico_bancario, codigo_historico_bancario_deb, atualiza_extrato, forma_busca_hist_bancario) VALUES
  (148901, 341, 'DEPOSITO', 2, NULL, 1, 1), (148902, 341, 'TARIFA MANUTENCAO', NULL, 148901, 1, 0)
ON CONFLICT (id_histor_conciliacao_extrato) DO NOTHING;
