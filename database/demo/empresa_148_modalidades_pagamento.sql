-- Demo data of the payment-modality screen (kaldo-host --tela
-- modalidade-pagamento:KEY[:ID][:fechada]), on company 148 of the payable
-- titles demo. The paying banks of every page (237 in the CNAB 240 layout:
-- empty its LEIAUTE_PAGFOR to see the older Pagfor page); titles 148101 to 148113 have one
-- payment each on the paying banks 1, 33, 41, 237, 341, 356, 399, 409, 422,
-- 637, 745, 756 and 237 again (PIX); 148114 pays the favoured party 148005;
-- 148115 is shown as the title of a closed incoming invoice (":fechada").
-- Payments 148120 to 148131 add, on some of those titles, a form of posting
-- of each sub-page kind: settlement, tax, vehicle tax, bills with barcode
-- (with FGTS on Banco do Brasil) and PIX; title 148102 carries an
-- electronic-payment remark, so Santander warns of its tax entries.
-- Supplier 148006 has a PIX key. The code rows of the Banrisul, Safra, Sofisa
-- and Sicoob lists are ours: at a customer they are installation data.

INSERT INTO kaldo_fin.banco (codigo_banco, nome, leiaute_pagfor) VALUES
  (1, 'Banco do Brasil S.A.', NULL), (33, 'Banco Santander (Brasil) S.A.', NULL), (41, 'Banrisul', NULL),
  (237, 'Banco Bradesco S.A.', 'CNAB 240'), (341, 'Itaú Unibanco S.A.', NULL), (356, 'Banco Real', NULL),
  (399, 'HSBC Bank Brasil', NULL), (409, 'Unibanco', NULL), (422, 'Banco Safra', NULL), (637, 'Banco Sofisa', NULL),
  (745, 'Banco Citibank', NULL), (756, 'Sicoob', NULL)
ON CONFLICT (codigo_banco) DO UPDATE SET nome = COALESCE(kaldo_fin.banco.nome, EXCLUDED.nome),
  leiaute_pagfor = EXCLUDED.leiaute_pagfor;

INSERT INTO kaldo_fin.codigo_pagamento_banco (lista, codigo_banco, codigo, descricao, tipo, enviar_observacao) VALUES
  ('M', 41, '01', 'Crédito em Conta Corrente', 'CC', 0), ('M', 41, '03', 'DOC/TED', 'CC', 0),
  ('M', 41, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'CB', 0),
  ('M', 41, '16', 'Tributo - DARF Normal', 'TR', 0), ('M', 41, '31', 'Pagamento de Títulos de Outros Bancos', 'TT', 0),
  ('M', 41, '45', 'Transferências via PIX', 'PX', 0),
  ('M', 422, '01', 'Crédito em Conta Corrente', 'CC', 0), ('M', 422, '31', 'Pagamento de Títulos', 'TT', 0),
  ('M', 637, '01', 'Crédito em Conta Corrente', 'CC', 0), ('M', 637, '11', 'Contas com Código de Barras', 'CB', 0),
  ('M', 637, '31', 'Pagamento de Títulos', 'TT', 0), ('M', 637, '45', 'Pix Transferência', 'PX', 0),
  ('M', 756, '01', 'Crédito em Conta Corrente', 'CC', 0), ('M', 756, '11', 'Contas com Código de Barras', 'CB', 0),
  ('M', 756, '16', 'Tributo - DARF Normal', 'TR', 0), ('M', 756, '31', 'Pagamento de Títulos', 'TT', 0),
  ('F', 41, '20', 'Pagamento a Fornecedores', NULL, NULL), ('F', 41, '98', 'Pagamentos Diversos', NULL, NULL),
  ('F', 637, '20', 'Pagamento a Fornecedores', NULL, NULL), ('F', 756, '20', 'Pagamento a Fornecedores', NULL, NULL),
  ('C', 41, '001', 'Pagamento a Fornecedores', NULL, NULL), ('C', 756, '001', 'Pagamento a Fornecedores', NULL, NULL),
  ('T', 41, '00005', 'Crédito em Conta', NULL, NULL), ('T', 637, '00005', 'Crédito em Conta', NULL, NULL),
  ('T', 756, '00005', 'Crédito em Conta', NULL, NULL), ('F', 422, '20', 'Pagamento a Fornecedores', NULL, NULL)
ON CONFLICT DO NOTHING;

INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, situacao, cgc, tipo_pessoa, codigo_banco,
  codigo_agencia, digito_agencia, conta_corrente_fornecedor, digito_conta_corrente, tipo_conta, tipo_chave, chave_pix) VALUES
  (148006, 'Serviços com Pix Ltda', 'Pix', 'A', '12345678000195', 'J', 1, '3344', '1', '556677', '8', '1', '02',
   'financeiro@servicospix.com.br')
ON CONFLICT (codigo_fornecedor) DO NOTHING;
UPDATE kaldo_mat.fornecedor SET cgc = COALESCE(cgc, '11222333000181'), tipo_pessoa = COALESCE(tipo_pessoa, 'J')
 WHERE codigo_fornecedor IN (148001, 148005);

INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo,
  numero_titulo, codigo_fornecedor, codigo_favorecido, data_emissao, data_vencimento_original, data_vencimento, valor,
  codigo_indice, abatimento, origem, observacao, usuario_criacao, data_criacao, situacao_aprovacao, valor_pago,
  observacao_pagfor, finalidade_doc)
SELECT 148100 + g, 148, 148, 148001, 'MOD-' || g, CASE WHEN g = 13 THEN 148006 ELSE 148001 END,
       CASE WHEN g = 14 THEN 148005 END, CURRENT_DATE - 2, CURRENT_DATE + 10 + g, CURRENT_DATE + 10 + g, 1000 + g * 10,
       1, 0, 'D', 'Pagamento pelo banco ' || g, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'N', 0,
       CASE WHEN g = 2 THEN 'PAGAR POR TED NO MESMO DIA' END, '1'
  FROM generate_series(1, 15) g
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

INSERT INTO kaldo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, descricao, valor,
  modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, razao_social_favorecido, tipo_pessoa_favorecido,
  cnpj_cpf_favorecido, codigo_compensacao, finalidade_doc, codigo_indice, pagamento_fgts, valor_receita_bruta_acumulada,
  valor_outras_entidades) VALUES
  (148101, 148101, 'Crédito em Conta Corrente', 1010, '01', 'Crédito em Conta Corrente', 1, 'INSUMOS PAGOS LTDA', 'J',
   '11222333000181', '018', '20', 1, 0, 0, 0),
  (148102, 148102, 'DOC/TED', 1020, '03', 'DOC/TED', 33, 'INSUMOS PAGOS LTDA', 'J', '11222333000181', '018', '20', 1, 0, 0, 0),
  (148103, 148103, 'Crédito em Conta Corrente', 1030, '01', 'Crédito em Conta Corrente', 41, 'INSUMOS PAGOS LTDA', 'J',
   '11222333000181', '018', '20', 1, 0, 0, 0),
  (148104, 148104, 'Crédito em Conta', 1040, '01', ' Crédito em Conta', 237, 'INSUMOS PAGOS LTDA', 'J', '11222333000181',
   NULL, '01', 1, 0, 0, 0),
  (148105, 148105, 'Crédito em Conta Corrente', 1050, '01', 'Crédito em Conta Corrente', 341, 'INSUMOS PAGOS LTDA', 'J',
   '11222333000181', NULL, '20', 1, 0, 0, 0),
  (148106, 148106, 'Crédito em Conta Corrente', 1060, '01', 'Crédito em Conta Corrente', 356, 'INSUMOS PAGOS LTDA', 'J',
   '11222333000181', '700', '20', 1, 0, 0, 0),
  (148107, 148107, 'Crédito em Conta Corrente', 1070, '01', 'Crédito em Conta Corrente', 399, 'INSUMOS PAGOS LTDA', 'J',
   '11222333000181', '018', '20', 1, 0, 0, 0),
  (148108, 148108, 'Crédito em Conta Corrente', 1080, '01', 'Crédito em Conta Corrente', 409, 'INSUMOS PAGOS LTDA', 'J',
   '11222333000181', '7', '2', 1, 0, 0, 0),
  (148109, 148109, 'Crédito em Conta Corrente', 1090, '01', 'Crédito em Conta Corrente', 422, 'INSUMOS PAGOS LTDA', 'J',
   '11222333000181', '02', NULL, 1, 0, 0, 0),
  (148110, 148110, 'Crédito em Conta Corrente', 1100, '01', 'Crédito em Conta Corrente', 637, 'INSUMOS PAGOS LTDA', 'J',
   '11222333000181', '018', '20', 1, 0, 0, 0),
  (148111, 148111, 'Crédito em Conta Corrente', 1110, '071', 'Crédito em Conta Corrente', 745, 'INSUMOS PAGOS LTDA', 'J',
   '11222333000181', NULL, NULL, 1, 0, 0, 0),
  (148112, 148112, 'Crédito em Conta Corrente', 1120, '01', 'Crédito em Conta Corrente', 756, 'INSUMOS PAGOS LTDA', 'J',
   '11222333000181', '018', '20', 1, 0, 0, 0),
  (148113, 148113, 'Pix Transferência', 1130, '45', 'Pix Transferência', 237, 'SERVICOS COM PIX LTDA', 'J',
   '12345678000195', NULL, '07', 1, 0, 0, 0),
  (148114, 148114, 'Crédito em Conta Corrente', 1140, '01', 'Crédito em Conta Corrente', 1, 'FAVORECIDO TERCEIRO LTDA', 'J',
   '11222333000181', '018', '20', 1, 0, 0, 0),
  (148115, 148115, 'Crédito em Conta Corrente', 1150, '01', 'Crédito em Conta Corrente', 1, 'INSUMOS PAGOS LTDA', 'J',
   '11222333000181', '018', '20', 1, 0, 0, 0)
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;
INSERT INTO kaldo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, descricao, valor,
  modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, razao_social_favorecido, tipo_pessoa_favorecido,
  cnpj_cpf_favorecido, finalidade_doc, codigo_indice, pagamento_fgts, valor_receita_bruta_acumulada, valor_outras_entidades,
  tipo_contribuinte, id_contribuinte, nome_contribuinte, codigo_receita_tributo, exercicio, renavam, placa, unidade_federativa,
  tipo_chave, chave_pix, pix_qrcode) VALUES
  (148120, 148101, 'FGTS', 10, '11', 'Pagamento de Contas e Tributos com Código de Barras', 1, 'INSUMOS PAGOS LTDA', NULL, NULL,
   '22', 1, 1, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (148121, 148101, 'DARF', 10, '16', 'Tributo - DARF Normal', 1, NULL, NULL, NULL, '98', 1, 0, 0, 0, '1', '11222333000181',
   'INSUMOS PAGOS LTDA', '0561', '31122026', NULL, NULL, NULL, NULL, NULL, NULL),
  (148122, 148101, 'Outros bancos', 10, '31', 'Pagamento de Títulos de outros Bancos', 1, 'INSUMOS PAGOS LTDA', 'J',
   '11222333000181', '98', 1, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (148123, 148102, 'DARF', 10, '16', 'Tributo - DARF Normal', 33, NULL, NULL, NULL, '22', 1, 0, 0, 0, '2', '11222333000181',
   'INSUMOS PAGOS LTDA', '0561', '31122026', NULL, NULL, NULL, NULL, NULL, NULL),
  (148124, 148102, 'IPVA', 10, '25', 'Tributo - IPVA SP, RS e MG', 33, NULL, NULL, NULL, '22', 1, 0, 0, 0, '2', '11222333000181',
   'INSUMOS PAGOS LTDA', NULL, '2026', '00123456789', 'ABC1D23', 'SP', NULL, NULL, NULL),
  (148125, 148105, 'DARF', 10, '16', 'DARF NORMAL', 341, 'INSUMOS PAGOS LTDA', NULL, NULL, '22', 1, 0, 0, 0, '2',
   '11222333000181', 'INSUMOS PAGOS LTDA', '0561', '31122026', NULL, NULL, NULL, NULL, NULL, NULL),
  (148126, 148105, 'IPVA', 10, '25', 'IPVA', 341, 'INSUMOS PAGOS LTDA', NULL, NULL, '22', 1, 0, 0, 0, '1', '11222333000181',
   'INSUMOS PAGOS LTDA', NULL, '2026', '00123456789', 'ABC1D23', 'SP', NULL, NULL, NULL),
  (148127, 148105, 'Pix', 10, '45', 'PIX TRANSFERÊNCIA', 341, 'INSUMOS PAGOS LTDA', 'J', '11222333000181', '20', 1, 0, 0, 0,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '03', '11222333000181', NULL),
  (148128, 148104, 'Pix QR', 10, '47', 'Pix QR-CODE', 237, 'INSUMOS PAGOS LTDA', 'J', '11222333000181', '01', 1, 0, 0, 0,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '00020126580014br.gov.bcb.pix0136exemplo5204000053039865802BR'),
  (148129, 148104, 'GARE', 10, '22', E'Tributo - GARE-SP ICMS\t', 237, 'INSUMOS PAGOS LTDA', NULL, NULL, '22', 1, 0, 0, 0, '2',
   '11222333000181', 'INSUMOS PAGOS LTDA', '0462', '122026', NULL, NULL, NULL, NULL, NULL, NULL),
  (148130, 148106, 'IPVA', 10, '25', 'Tributo - IPVA SP', 356, NULL, NULL, NULL, '22', 1, 0, 0, 0, '1', '11222333000181',
   'INSUMOS PAGOS LTDA', NULL, '2026', '00123456789', 'ABC1D23', 'SP', NULL, NULL, NULL),
  (148131, 148111, 'Ficha', 10, '081', 'Pagamento de título bancário (Ficha de Compensação)', 745, 'INSUMOS PAGOS LTDA', 'J',
   '11222333000181', NULL, 1, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;
SELECT setval('kaldo_fin.sq_titulo_pagar_modalidade', greatest(148200, (SELECT max(id_titulo_pagar_modalidade) FROM kaldo_fin.titulo_pagar_modalidade))::bigint);
