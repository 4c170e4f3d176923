-- Demo data of the Banrisul, Safra, Sofisa and Sicoob pages and the tax
-- payments of the payment-modality screen, on company 148
-- (kaldo-host --tela modalidade-pagamento:KEY:ID). The code rows of the four
-- banks' lists for every form of payment their pages tell apart (ours: at a
-- customer they are installation data), then one payment per kind of tab:
-- Banrisul on title 148103, Safra on 148109, Sofisa on 148110, Sicoob on
-- 148112 (an FGTS bill among them); a GPS payment at Unibanco (148108, code
-- 2100), a DDA payment of a boleto of bank 341 on the Pagfor page (148104:
-- empty Bradesco's LEIAUTE_PAGFOR to see it) and a Citibank administrative
-- cheque of branch "010" (148111).

INSERT INTO kaldo_fin.codigo_pagamento_banco (lista, codigo_banco, codigo, descricao, tipo, enviar_observacao) VALUES
  ('M', 41, '05', 'Crédito em Conta Poupança', 'CC', 0), ('M', 41, '10', 'OP à disposição', 'CC', 0),
  ('M', 41, '17', 'Tributo - GPS', 'TR', 0), ('M', 41, '18', 'Tributo - DARF Simples', 'TR', 0),
  ('M', 41, '20', 'Pagamento a Fornecedores', 'TT', 0), ('M', 41, '30', 'Liquidação de Títulos do Próprio Banco', 'TT', 0),
  ('M', 41, '41', 'TED - Outra Titularidade', 'CC', 0), ('M', 41, '43', 'TED - Mesma Titularidade', 'CC', 0),
  ('M', 422, 'CC', 'Crédito em Conta Corrente', 'CC', 0), ('M', 422, 'DOC', 'DOC', 'CC', 0), ('M', 422, 'TED', 'TED', 'CC', 0),
  ('M', 422, 'CHQ', 'Cheque Administrativo', 'CC', 0), ('M', 422, 'CAB', 'Cobrança de Outros Bancos', 'TT', 0),
  ('M', 422, 'COB', 'Cobrança Safra', 'TT', 0),
  ('M', 637, '03', 'DOC/TED', 'CC', 0), ('M', 637, '04', 'Cartão Salário', 'CC', 0), ('M', 637, '05', 'Crédito em Conta Poupança', 'CC', 0),
  ('M', 637, '16', 'Tributo - DARF Normal', 'TR', 0), ('M', 637, '17', 'Tributo - GPS', 'TR', 0),
  ('M', 637, '18', 'Tributo - DARF Simples', 'TR', 0), ('M', 637, '19', 'Tributo - IPTU', 'TR', 0),
  ('M', 637, '20', 'Tributo - DARJ', 'TR', 0), ('M', 637, '21', 'Tributo - GARE-SP ICMS', 'TR', 0),
  ('M', 637, '22', 'Tributo - GARE-SP DR', 'TR', 0), ('M', 637, '23', 'Tributo - GARE-SP ITCMD', 'TR', 0),
  ('M', 637, '24', 'Tributo - IPVA', 'TR', 0), ('M', 637, '25', 'Tributo - Licenciamento', 'TR', 0),
  ('M', 637, '26', 'Tributo - DPVAT', 'TR', 0), ('M', 637, '27', 'Tributo - GNRE', 'TR', 0),
  ('M', 637, '30', 'Liquidação de Títulos do Próprio Banco', 'TT', 0), ('M', 637, '41', 'TED - Outra Titularidade', 'CC', 0),
  ('M', 637, '43', 'TED - Mesma Titularidade', 'CC', 0), ('M', 637, '44', 'TED para Transferência de Conta Investimento', 'CC', 0),
  ('M', 637, '47', 'Pix QR-Code', 'PX', 0), ('M', 637, '50', 'Débito em Conta Corrente', 'CC', 0),
  ('M', 637, '70', 'Crédito em Conta Salário', 'CC', 0),
  ('M', 756, '03', 'DOC/TED', 'CC', 0), ('M', 756, '05', 'Crédito em Conta Poupança', 'CC', 0),
  ('M', 756, '17', 'Tributo - GPS', 'TR', 0), ('M', 756, '18', 'Tributo - DARF Simples', 'TR', 0),
  ('M', 756, '30', 'Liquidação de Títulos do Próprio Banco', 'TT', 0), ('M', 756, '41', 'TED - Outra Titularidade', 'CC', 0),
  ('M', 756, '43', 'TED - Mesma Titularidade', 'CC', 0),
  ('F', 422, '20', 'Pagamento a Fornecedores', NULL, NULL), ('C', 637, '001', 'Pagamento a Fornecedores', NULL, NULL),
  ('T', 637, '00005', 'Crédito em Conta', NULL, NULL), ('T', 756, '00005', 'Crédito em Conta', NULL, NULL)
ON CONFLICT (lista, codigo_banco, codigo) DO NOTHING;

INSERT INTO kaldo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, descricao, valor,
  modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, codigo_indice, pagamento_fgts,
  valor_receita_bruta_acumulada, valor_outras_entidades, razao_social_favorecido, tipo_pessoa_favorecido, codigo_compensacao,
  codigo_banco_fornecedor, tipo_contribuinte, id_contribuinte, codigo_receita_tributo, exercicio, tipo_documento, codigo_filial,
  codigo_barra_boleto, linha_digitavel_boleto) VALUES
  (148190, 148103, 'DOC', 10, '05', 'Crédito em Conta Poupança', 41, 1, 0, 0, 0, 'INSUMOS PAGOS LTDA', 'J', '700', 341,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (148191, 148103, 'OP', 10, '10', 'OP à disposição', 41, 1, 0, 0, 0, 'INSUMOS PAGOS LTDA', 'J', '018', 341,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (148192, 148103, 'Conta', 10, '11', 'Pagamento de Contas e Tributos com Código de Barras', 41, 1, 0, 0, 0, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, '82810000009876500022027043098765432109876543',
   '828100000097876500022020704309876548321098765436'),
  (148193, 148103, 'GPS', 10, '17', 'Tributo - GPS', 41, 1, 0, 0, 0, NULL, NULL, NULL, NULL,
   '2', '11222333000181', '2100', '122026', NULL, NULL, NULL, NULL),
  (148194, 148109, 'DOC Safra', 10, 'DOC', 'DOC', 422, 1, 0, 0, 0, 'INSUMOS PAGOS LTDA', 'J', '01', 341,
   NULL, NULL, NULL, NULL, 'OUT', NULL, NULL, NULL),
  (148195, 148109, 'Cheque', 10, 'CHQ', 'Cheque Administrativo', 422, 1, 0, 0, 0, 'INSUMOS PAGOS LTDA', 'J', NULL, NULL,
   NULL, NULL, NULL, NULL, 'OUT', NULL, NULL, NULL),
  (148196, 148109, 'Cobrança', 10, 'CAB', 'Cobrança de Outros Bancos', 422, 1, 0, 0, 0, NULL, NULL, NULL, 237,
   NULL, NULL, NULL, NULL, 'OUT', NULL, NULL, NULL),
  (148197, 148110, 'TED Sofisa', 10, '41', 'TED - Outra Titularidade', 637, 1, 0, 0, 0, 'INSUMOS PAGOS LTDA', 'J', '018', 341,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (148198, 148110, 'Conta Sofisa', 10, '11', 'Contas com Código de Barras', 637, 1, 0, 0, 0, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, '83610000001234500012027031512345678901234567',
   '836100000014234500012021703151234563789012345672'),
  (148199, 148110, 'DARF Sofisa', 10, '16', 'Tributo - DARF Normal', 637, 1, 0, 0, 0, NULL, NULL, NULL, NULL,
   '2', '11222333000181', '0220', '31122026', NULL, NULL, NULL, NULL),
  (148200, 148110, 'GARE Sofisa', 10, '22', 'Tributo - GARE-SP DR', 637, 1, 0, 0, 0, NULL, NULL, NULL, NULL,
   '2', '11222333000181', '0462', '122026', NULL, NULL, NULL, NULL),
  (148201, 148112, 'DOC Sicoob', 10, '03', 'DOC/TED', 756, 1, 0, 0, 0, 'INSUMOS PAGOS LTDA', 'J', '700', 341,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (148202, 148112, 'FGTS Sicoob', 10, '11', 'Contas com Código de Barras', 756, 1, 1, 0, 0, NULL, NULL, NULL, NULL,
   '2', NULL, NULL, NULL, NULL, NULL, '86820000000500000000001202705201234567890123',
   '868200000004500000000002120270520121345678901235'),
  (148203, 148112, 'DARF Simples Sicoob', 10, '18', 'Tributo - DARF Simples', 756, 1, 0, 0, 0, NULL, NULL, NULL, NULL,
   '2', '11222333000181', '6106', '31122026', NULL, NULL, NULL, NULL),
  (148204, 148108, 'GPS Unibanco', 10, '07', 'Tributo - GPS (Guia da Previdência Social)', 409, 1, 0, 0, 0, NULL, NULL, NULL, NULL,
   '1', '11222333000181', '2100', '122026', '3', NULL, NULL, NULL),
  (148205, 148104, 'DDA', 10, '30', 'Rastreamento de Títulos (DDA)', 237, 1, 0, 0, 0, 'INSUMOS PAGOS LTDA', 'J', NULL, 341,
   NULL, NULL, NULL, NULL, '01', NULL, NULL, NULL),
  (148206, 148111, 'Cheque Citibank', 10, '073', 'Cheque administrativo', 745, 1, 0, 0, 0, 'INSUMOS PAGOS LTDA', 'J', NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, '010', NULL, NULL)
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;
