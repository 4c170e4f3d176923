-- Demo data of the payable title detail's payment rows, occurrences,
-- attachments, conversion and advances (kaldo-host --tela titulo-pagar:KEY),
-- over company 148, supplier 148001 and the titles of
-- empresas_148_149_150_titulos_pagar: title 148001 with three payment rows,
-- one settled ("O") and one rejected ("R") by the bank's return; payees with a
-- PIX key of each type; occurrence types of every complement kind (one that
-- renumbers the title, one kept by logistics, one "(CVF)" row), payee CPF/CNPJ
-- checked; small files on 148001, one stored as "../a.sh"; a conversion of
-- 148002 into 148040; advance 148041 (1000, with an invoice of 800)
-- that paid title 148004 by payment type. Keys 148040 to 148049.

UPDATE kaldo.config_kaldo SET validar_cnpj_cpf = 1;

INSERT INTO kaldo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, modalidade_pagamento,
  descricao_modalidade, codigo_banco_modalidade, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor,
  conta_corrente_fornecedor, digito_conta_fornecedor, tipo_conta, razao_social_favorecido, tipo_pessoa_favorecido,
  cnpj_cpf_favorecido, finalidade_doc, tipo_chave, chave_pix, codigo_indice) VALUES
  (148040, 148001, 500, '01', 'Crédito Conta Corrente', 341, 341, '1234', '5', '98765', '4', '01', 'Insumos Pagos Ltda', 'J',
   '12345678000195', NULL, NULL, NULL, 1),
  (148041, 148001, 300, '45', 'Transferências via PIX', 237, NULL, NULL, NULL, NULL, NULL, '02', 'Insumos Pagos Ltda', 'J',
   '12345678000195', '01', '03', '12345678000195', 1),
  (148042, 148001, 200, '45', 'Transferências via PIX', 341, NULL, NULL, NULL, NULL, NULL, '01', 'Insumos Pagos Ltda', 'J',
   '12345678000195', '01', '02', 'financeiro@insumos.com.br', 1);
INSERT INTO kaldo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, retorno, id_titulo_pagar_modalidade)
VALUES (148040, 148001, 'O', 148040), (148041, 148001, 'R', 148041);

-- PIX payees: a key of each type (telephone, e-mail, CPF/CNPJ, random).
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, situacao, cgc, tipo_pessoa, tipo_chave, chave_pix) VALUES
  (148040, 'Pix Telefone ME', 'PixFone', 'A', '11144477735', 'F', '01', '+5551999990000'),
  (148041, 'Pix E-mail Ltda', 'PixMail', 'A', '12345678000195', 'J', '02', 'pagar@pixmail.com.br'),
  (148042, 'Pix Documento Ltda', 'PixDoc', 'A', '11222333000181', 'J', '03', '11222333000181'),
  (148043, 'Pix Aleatória ME', 'PixAlea', 'A', '52998224725', 'F', '04', '7d9f0335-8dcc-4054-9bf9-0dbd61d36906');

-- Occurrence types and a history.
INSERT INTO kaldo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento, campo_modificacao,
  tipo_modificacao, atualiza_titulo) VALUES
  (148040, 'Prorrogação de vencimento', 1, 'D', NULL, NULL, 0),
  (148041, 'Alteração do número do título', 1, 'C', 'U', NULL, 1),
  (148042, 'Número do título no banco', 1, 'C', 'R', NULL, 1),
  (148043, 'Protesto', 0, NULL, NULL, NULL, 0),
  (148044, 'Conferência', 1, 'V', NULL, NULL, 0),
  (148045, 'Observação livre', 1, 'U', NULL, NULL, 0),
  (148046, 'Abatimento', 1, 'N', 'A', 'A', 1),
  (148047, 'Devolução de logística', 1, 'C', 'G', NULL, 0),
  (148048, 'Restrita à diretoria', 1, 'C', NULL, NULL, 0);
INSERT INTO kaldo_fin.ocorrencia_pagar_usuario (id_ocorrencia_pagar, usuario) VALUES (148048, 'DIRETORIA');
UPDATE kaldo_rh.funcionario SET permite_excluir_ocorrencia = 1 WHERE username = 'KALDO_DEMO';
INSERT INTO kaldo_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar, data, usuario,
  complemento, observacao, data_criacao, sequencial_nota_entrada, origem) VALUES
  (148040, 148001, 148040, CURRENT_DATE - 3, 'KALDO_DEMO', to_char(CURRENT_DATE + 20, 'DDMMYYYY'), 'Pedido do fornecedor',
   LOCALTIMESTAMP(0) - INTERVAL '3 days', NULL, NULL),
  (148041, 148001, 148047, CURRENT_DATE - 2, 'KALDO_DEMO', '.', 'Mercadoria devolvida pela logística',
   LOCALTIMESTAMP(0) - INTERVAL '2 days', NULL, NULL),
  (148042, 148001, 148045, CURRENT_DATE - 1, 'KALDO_DEMO', 'x', '(CVF) Vencimento em dia fixo', LOCALTIMESTAMP(0) - INTERVAL '1 day',
   148001, 'A');
INSERT INTO kaldo_fin.ocorrencia_logistica (id_ocorrencia_logistica, id_historico_ocorrencia) VALUES (148040, 148041);

-- Attachments.
INSERT INTO kaldo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo) VALUES
  (148040, 148001, 'Pedido de compra', 'pedido.txt', convert_to(E'Pedido 1001: insumos do mês\n', 'UTF8')),
  (148041, 148001, 'Planilha de conferência', 'conferencia.csv', convert_to(E'item;quantidade\nadubo;10\n', 'UTF8')),
  (148042, 148001, 'Arquivo com nome de outra pasta', '../a.sh', convert_to(E'#!/bin/sh\necho nunca executado\n', 'UTF8'));
SELECT setval('kaldo_fin.sq_titulo_pagar_anexos', 148100);
SELECT setval('kaldo_fin.sq_historico_ocorrencia', 148100);

-- A conversion of 148002 into 148040, and advance 148041.
INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo,
  numero_titulo, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, origem,
  usuario_criacao, data_criacao, situacao_aprovacao, valor_pago, abatimento, valor_carteira) VALUES
  (148040, 148, 148, 148001, 'CONV-1', 148001, CURRENT_DATE - 1, CURRENT_DATE + 30, CURRENT_DATE + 30, 3480, 1, 'O', 'KALDO_DEMO',
   LOCALTIMESTAMP(0), 'N', 0, 0, 3480),
  (148041, 148, 148, 148001, 'ADT-1', 148001, CURRENT_DATE - 10, CURRENT_DATE - 5, CURRENT_DATE - 5, 1000, 1, 'A', 'KALDO_DEMO',
   LOCALTIMESTAMP(0), 'A', 0, 0, 1000);
INSERT INTO kaldo_fin.conversao_titulo_pagar (sequencial_conversao, codigo_empresa, data) VALUES (148040, 148, CURRENT_DATE - 1);
INSERT INTO kaldo_fin.item_conversao_pagar (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem,
  sequencial_titulo_destino, valor) VALUES (148040, 148040, 148002, NULL, 3480), (148041, 148040, NULL, 148040, NULL);
INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao) VALUES (148040, 'Adiantamentos a fornecedores')
ON CONFLICT (codigo_empenho) DO NOTHING;
INSERT INTO kaldo_fin.custo_titulo_pagar (sequencial_titulo_pagar, valor, codigo_empenho) VALUES (148041, 1000, 148040);
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, valor_total) VALUES (148040, 800);
UPDATE kaldo_fin.titulo_pagar SET sequencial_nota_entrada = 148040 WHERE sequencial_titulo_pagar = 148041;
INSERT INTO kaldo_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, valor_adiantamento, data_criacao, sequencial_titulo_pagar)
VALUES (148040, 1000, LOCALTIMESTAMP(0), 148041);
INSERT INTO kaldo_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiant, sequencial_titulo_pagar,
  sequencial_titulo_adiantamento, valor_pago, codigo_fornecedor) VALUES (148040, 148004, 148041, 150, 148001);
