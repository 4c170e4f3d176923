-- Demo data of the payable title detail (kaldo-host --tela titulo-pagar[:KEY]),
-- over the companies, suppliers and titles of empresas_148_149_150_titulos_pagar:
-- the taxpayer masks of the "Favorecido" tab; the dollar as first foreign
-- currency and the euro as a third one ("Cotação Dia"); the demo user's billing
-- location 149 for company 148's invoice titles; a minimum term of 3 days at
-- location 148 (149 none); supplier 148004 blocked by its flag; title 148002
-- partly paid, a second payment reversed; 148020 a payroll title (read-only
-- but its payment memo), 148021 a contract's title, 148022 with a cheque
-- request (warned at every show), 148023 in euros.

UPDATE kaldo.config_kaldo SET mascara_cnpj = COALESCE(mascara_cnpj, '99.999.999/9999-99;0;_'),
  mascara_cpf = COALESCE(mascara_cpf, '999.999.999-99;0;_'), moeda_estrangeira1 = COALESCE(moeda_estrangeira1, 2);
INSERT INTO kaldo_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES (3, 'Euro', ',0.00', 'EUR')
ON CONFLICT (codigo_indice) DO NOTHING;
INSERT INTO kaldo_fin.indice_valor (codigo_indice, data, valor)
SELECT 3, CURRENT_DATE - 1, 6.0215 WHERE NOT EXISTS (SELECT 1 FROM kaldo_fin.indice_valor WHERE codigo_indice = 3);

INSERT INTO kaldo_fin.parametro_local_cobranca (codigo_empresa, usuario, codigo_empresa_local) VALUES (148, 'KALDO_DEMO', 149)
ON CONFLICT (codigo_empresa, usuario) DO NOTHING;
UPDATE kaldo_fin.parametros SET dias_minimo_vencimento = 3 WHERE codigo_empresa = 148;

UPDATE kaldo_mat.fornecedor SET situacao = 'A', bloqueado = 1 WHERE codigo_fornecedor = 148004;
UPDATE kaldo_mat.fornecedor SET cgc = '12345678000195', tipo_pessoa = 'J' WHERE codigo_fornecedor = 148005 AND cgc IS NULL;

INSERT INTO kaldo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, data, valor,
  juros, desconto, data_estorno)
VALUES (148002, 148002, NULL, CURRENT_DATE - 5, 1000, 0, 0, NULL),
       (148003, 148002, NULL, CURRENT_DATE - 4, 500, 0, 0, CURRENT_DATE - 3);

INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo,
  numero_titulo, numero_titulo_banco, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor,
  codigo_indice, multa, mora_diaria, abatimento, despesas, tipo_desconto, modalidade_pagamento, origem, id_contrato, observacao,
  observacao_pagfor, codigo_usuario, usuario_criacao, data_criacao, situacao_aprovacao, valor_pago, pedido_cheque) VALUES
  (148020, 148, 148, 148001, 'FOLHA-12', '.', 148001, CURRENT_DATE - 2, CURRENT_DATE + 5, CURRENT_DATE + 5, 8420.00, 1, 0, 0, 0, 0,
   'P', '00', 'L', NULL, 'Folha de pagamento', 'Salários', 1, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'N', 0, 0),
  (148021, 148, 148, 148001, 'CT-148/3', '.', 148001, CURRENT_DATE - 1, CURRENT_DATE + 25, CURRENT_DATE + 25, 1800.00, 1, 0, 0, 0, 0,
   'P', '00', 'T', 148001, 'Parcela 3 do contrato', NULL, 1, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'N', 0, 0),
  (148022, 148, 148, 148002, 'CH-900', '.', 148001, CURRENT_DATE - 1, CURRENT_DATE + 10, CURRENT_DATE + 10, 640.00, 1, 0, 0, 0, 0,
   'P', '00', 'D', NULL, 'Pago em cheque', NULL, 1, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'N', 0, 1),
  (148023, 148, 148, 148001, 'EU-5', '.', 148001, CURRENT_DATE - 1, CURRENT_DATE + 40, CURRENT_DATE + 40, 950.00, 3, 0, 0, 0, 0,
   'P', '00', 'D', NULL, 'Compra na Europa', NULL, 1, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'N', 0, 0)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

-- The reversal of title 148002's second payment, as its history lists it.
INSERT INTO kaldo_fin.estorno_pagamento (id_estorno_pagamento, data, usuario) VALUES (148001, CURRENT_DATE - 3, 'KALDO_DEMO');
INSERT INTO kaldo_fin.estorno_pagamento_titulo (id_estorno_pagamento_titulo, id_estorno_pagamento, sequencial_titulo_pagar, data,
  valor, juros, desconto, usuario, data_criacao)
VALUES (148001, 148001, 148002, CURRENT_DATE - 4, 500, 0, 0, 'KALDO_DEMO', CURRENT_DATE - 4);
