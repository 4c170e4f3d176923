-- Demo data of the barcode entry and the barcode reader of the payment-modality
-- screen, on company 148 (kaldo-host --tela modalidade-pagamento:KEY:ID).
-- Bills with barcode ("11") on the Bradesco CNAB 240 payment of title 148104
-- (value identifier 6, modulus 10: 123,45 due 15/03/2027), the Santander one
-- of 148102 (identifier 8, modulus 11: 987,65 due 30/04/2027) and the Sicoob
-- one of 148112 (segment 6, date at character 24: 50,00 due 20/05/2027); a
-- Santander boleto of another bank ("31") on 148102 with its stored barcode.
-- Reader settings of workstation "DEMO" (start the host with ClientName=DEMO)
-- on port COM99, which no device answers: the screen says so once and goes on
-- without the reader.

INSERT INTO kaldo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, descricao, valor,
  modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, codigo_indice, pagamento_fgts,
  valor_receita_bruta_acumulada, valor_outras_entidades, codigo_barra_boleto, linha_digitavel_boleto, data_vencimento_boleto,
  valor_documento) VALUES
  (148180, 148104, 'Conta de energia', 123.45, '11', 'Pagamento de Contas e Tributos com Código de Barras', 237, 1, 0, 0, 0,
   '83610000001234500012027031512345678901234567', '836100000014234500012021703151234563789012345672', '2027-03-15', NULL),
  (148181, 148102, 'Conta de telefone', 987.65, '11', 'Pagamento de Contas e Tributos com Código de Barras', 33, 1, 0, 0, 0,
   '82810000009876500022027043098765432109876543', '828100000097876500022020704309876548321098765436', '2027-04-30', 987.65),
  (148182, 148112, 'Taxa de órgão', 50, '11', 'Pagamento de Contas e Tributos com Código de Barras', 756, 1, 0, 0, 0,
   '86820000000500000000001202705201234567890123', '868200000004500000000002120270520121345678901235', '2027-05-20', NULL),
  (148183, 148102, 'Boleto Bradesco', 123.45, '31', 'Pagamento de Títulos de outros Bancos', 33, 1, 0, 0, 0,
   '23791123400000123456789012345678901234567890', NULL, NULL, 123.45)
ON CONFLICT (id_titulo_pagar_modalidade) DO NOTHING;

INSERT INTO kaldo_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, bits_segundos_leitor, bits_dados_leitor,
  bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) VALUES
  (148, 'DEMO', 'COM99', 9600, 8, 1, 'Nenhum', 'Nenhum')
ON CONFLICT (codigo_empresa, estacao) DO NOTHING;
