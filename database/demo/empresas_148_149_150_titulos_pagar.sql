-- Demo data of the payable titles (kaldo-host --tela titulos-pagar, and
-- --tela titulo-pagar[:KEY]). Companies 148 and 149 are permitted to the demo
-- user, 150 is not (its titles never show). The demo user sees every user's
-- titles (VISUALIZAR_TITULO_PAGAR 1) and may use the species DUP, TIT and
-- NFS; PAGAR_RESTRITO sees only his own, PAGAR_SEM_ESPECIE may use no
-- species. Suppliers 148001 active, 148002 inactive, 148003 of an inactive
-- entity, 148004 blocked. Titles 148001 to 148012: open, overdue, settled,
-- approved, visaed, waiting for an electronic payment return, in dollars,
-- one paid by an exchange contract and one of a school enrolment. A new
-- "Outras Despesas" title may be dated up to 5 days back.

INSERT INTO kaldo_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES (1, 'Real', ',0.00', 'R$'), (2, 'Dólar', ',0.00', 'US$')
ON CONFLICT (codigo_indice) DO NOTHING;
INSERT INTO kaldo_fin.indice_valor (codigo_indice, data, valor)
SELECT 2, CURRENT_DATE - 1, 5.1234 WHERE NOT EXISTS (SELECT 1 FROM kaldo_fin.indice_valor WHERE codigo_indice = 2);
UPDATE kaldo.config_kaldo SET moeda_nacional = COALESCE(moeda_nacional, 1), aprovacao_pagamento = 1;

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES
  (148, 'Kaldo Pagamentos Ltda', 1), (149, 'Kaldo Filial Pagadora', 1), (150, 'Empresa Não Permitida', 1)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 148), ('KALDO_DEMO', 149);
DELETE FROM kaldo.empresas_permitidas_dados WHERE codigo_empresa = 150;
INSERT INTO kaldo_fin.parametros (codigo_empresa, codigo_empresa_local_tit_pagar, dias_vencimento_futuro_pagar, altera_titulo_pagar)
VALUES (148, 148, 60, 0), (149, 148, 0, 1)
ON CONFLICT (codigo_empresa) DO UPDATE SET codigo_empresa_local_tit_pagar = EXCLUDED.codigo_empresa_local_tit_pagar,
  dias_vencimento_futuro_pagar = EXCLUDED.dias_vencimento_futuro_pagar, altera_titulo_pagar = EXCLUDED.altera_titulo_pagar;

INSERT INTO kaldo_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 5)
ON CONFLICT (nome) DO UPDATE SET valor_n = 5;

INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (148001, 'DUP', 'Duplicata'), (148002, 'TIT', 'Título'), (148003, 'NFS', 'Nota Fiscal de Serviço')
ON CONFLICT (sequencial_especie_titulo) DO NOTHING;
-- Every species of those codes, so a code typed on a title finds a permitted key.
INSERT INTO kaldo_fin.especie_titulo_usuario (id_especie_titulo, usuario)
SELECT e.sequencial_especie_titulo, 'KALDO_DEMO' FROM kaldo_fin.especie_titulo e
 WHERE e.codigo_especie IN ('DUP', 'TIT', 'NFS')
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (148001, 'PAGAR_RESTRITO');

INSERT INTO kaldo_rh.funcionario (username, nome, visualizar_titulo_pagar) VALUES ('KALDO_DEMO', 'Usuário Demonstração', 1)
ON CONFLICT (username) DO UPDATE SET visualizar_titulo_pagar = 1;
INSERT INTO kaldo_rh.funcionario (username, nome, visualizar_titulo_pagar) VALUES
  ('PAGAR_RESTRITO', 'Pagador Restrito', 0), ('PAGAR_SEM_ESPECIE', 'Pagador sem Espécie', 1)
ON CONFLICT (username) DO NOTHING;

INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome) VALUES (148001, 1, 'Fornecedora Ativa'), (148003, 0, 'Entidade Inativada'),
  (148005, 1, 'Favorecida')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, situacao, id_entidade, codigo_banco,
  codigo_agencia, digito_agencia, conta_corrente_fornecedor, digito_conta_corrente) VALUES
  (148001, 'Insumos Pagos Ltda', 'Insumos', 'A', 148001, 341, '1234', '5', '98765', '4'),
  (148002, 'Fornecedor Inativo S.A.', 'Inativo', 'I', NULL, NULL, NULL, NULL, NULL, NULL),
  (148003, 'Entidade Inativada Ltda', 'EntInativa', 'A', 148003, NULL, NULL, NULL, NULL, NULL),
  (148004, 'Fornecedor Bloqueado ME', 'Bloqueado', 'B', NULL, NULL, NULL, NULL, NULL, NULL),
  (148005, 'Favorecido Terceiro Ltda', 'Terceiro', 'A', 148005, 237, '0001', '2', '12345', '6')
ON CONFLICT (codigo_fornecedor) DO NOTHING;
INSERT INTO kaldo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido, tipo_pessoa_favorecido,
  codigo_banco, agencia, digito_agencia, conta, digito_conta)
VALUES (148001, 148001, 148005, 'J', 237, '0001', '2', '55555', '1');

INSERT INTO kaldo_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (148001, 'Fornecimento', 'FO');
INSERT INTO kaldo_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor, descricao)
VALUES (148001, 148001, 148001, 'Contrato de fornecimento de insumos');
INSERT INTO kaldo_acad.curso (id_curso, codigo_empresa, descricao) VALUES (148001, 148, 'Técnico em Agropecuária');
INSERT INTO kaldo_acad.serie (id_serie, id_curso, descricao) VALUES (148001, 148001, '1º ano');
INSERT INTO kaldo_acad.matricula (id_matricula, id_serie, id_pessoa_contratante) VALUES (148001, 148001, 148001);

INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo,
  numero_titulo, numero_titulo_banco, documento, codigo_fornecedor, codigo_favorecido, id_conta_corrente_entidade,
  data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, multa, mora_diaria, abatimento, despesas,
  tipo_desconto, modalidade_pagamento, origem, id_contrato, id_contrato_cambio, observacao, codigo_usuario, usuario_criacao,
  data_criacao, situacao_aprovacao, data_baixa, valor_pago, usuario_baixa) VALUES
  (148001, 148, 148, 148001, '1001/1', '.', NULL, 148001, NULL, NULL, CURRENT_DATE - 5, CURRENT_DATE + 15, CURRENT_DATE + 15,
   1250.40, 1, 25, 0.5, 0, 0, 'P', '00', 'D', NULL, NULL, 'Insumos do mês', 1, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'N', NULL, 0, NULL),
  (148002, 148, 148, 148001, '1002/1', '.', NULL, 148001, NULL, NULL, CURRENT_DATE - 40, CURRENT_DATE - 10, CURRENT_DATE - 10,
   3480.00, 1, 69.6, 1.16, 0, 0, 'P', '00', 'D', NULL, NULL, 'Vencido', 1, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'N', NULL, 0, NULL),
  (148003, 148, 148, 148002, '1003', '.', NULL, 148001, NULL, NULL, CURRENT_DATE - 30, CURRENT_DATE - 2, CURRENT_DATE - 2,
   980.00, 1, 0, 0, 0, 0, 'P', '00', 'D', NULL, NULL, 'Liquidado', 1, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'A', CURRENT_DATE - 2, 980, 'KALDO_DEMO'),
  (148004, 148, 148, 148001, '1004/1', '.', NULL, 148001, NULL, NULL, CURRENT_DATE - 3, CURRENT_DATE + 20, CURRENT_DATE + 20,
   5600.00, 1, 0, 0, 0, 0, 'P', '00', 'P', NULL, NULL, 'Aprovado', 1, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'A', NULL, 0, NULL),
  (148005, 148, 148, 148001, '1005/1', '.', NULL, 148001, 148005, 148001, CURRENT_DATE - 3, CURRENT_DATE + 8, CURRENT_DATE + 8,
   720.15, 1, 0, 0, 0, 0, 'P', '00', 'D', NULL, NULL, 'Vistado, pago a terceiro', 1, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'V', NULL, 0, NULL),
  (148006, 148, 148, 148003, '1006', '.', NULL, 148001, NULL, NULL, CURRENT_DATE - 1, CURRENT_DATE + 2, CURRENT_DATE + 2,
   15000.00, 1, 0, 0, 0, 0, 'P', '00', 'D', NULL, NULL, 'Enviado ao banco (PagFor)', 1, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'A', NULL, 0, NULL),
  (148007, 148, 148, 148001, 'INV-77', '.', NULL, 148001, NULL, NULL, CURRENT_DATE - 10, CURRENT_DATE + 30, CURRENT_DATE + 30,
   2000.00, 2, 0, 0, 0, 0, 'P', '00', 'D', NULL, NULL, 'Importação em dólar', 1, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'N', NULL, 0, NULL),
  (148008, 148, 148, 148001, 'INV-78', '.', NULL, 148001, NULL, NULL, CURRENT_DATE - 10, CURRENT_DATE + 45, CURRENT_DATE + 45,
   3000.00, 2, 0, 0, 0, 0, 'P', '00', 'T', 148001, 148001, 'Contrato de câmbio fechado', 1, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'N', NULL, 0, NULL),
  (148009, 148, 148, 148002, '7/2026', '.', '148001', 148001, NULL, NULL, CURRENT_DATE - 2, CURRENT_DATE + 5, CURRENT_DATE + 5,
   450.00, 1, 0, 0, 0, 0, 'P', '00', 'C', NULL, NULL, 'Matrícula 148001', 1, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'N', NULL, 0, NULL),
  (148010, 149, 148, 148001, '2001/1', '.', NULL, 148001, NULL, NULL, CURRENT_DATE - 2, CURRENT_DATE + 12, CURRENT_DATE + 12,
   310.00, 1, 0, 0, 0, 0, 'P', '00', 'D', NULL, NULL, 'Da filial', 1, 'PAGAR_RESTRITO', LOCALTIMESTAMP(0), 'N', NULL, 0, NULL),
  (148011, 148, 148, 148001, '1011/1', '.', NULL, 148001, NULL, NULL, CURRENT_DATE - 20, CURRENT_DATE - 1, CURRENT_DATE - 1,
   199.90, 1, 4, 0.07, 0, 0, 'P', '00', 'D', NULL, NULL, 'Vencido ontem', 1, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'N', NULL, 0, NULL),
  (148012, 150, 150, 148001, '3001', '.', NULL, 148001, NULL, NULL, CURRENT_DATE - 2, CURRENT_DATE + 12, CURRENT_DATE + 12,
   999.00, 1, 0, 0, 0, 0, 'P', '00', 'D', NULL, NULL, 'Empresa não permitida', 1, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'N', NULL, 0, NULL);

INSERT INTO kaldo_fin.contrato_cambio (id_contrato_cambio, numero_contrato, codigo_indice, data_contrato, valor, taxa_cambio,
  sequencial_titulo_pagar, valor_cambio)
VALUES (148001, 'CC-148/2026', 2, CURRENT_DATE - 9, 3000, 4.98, 148008, 4.98);
INSERT INTO kaldo_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data) VALUES
  (148003, 'A', 'KALDO_DEMO', LOCALTIMESTAMP(0) - interval '20 days'),
  (148004, 'V', 'KALDO_DEMO', LOCALTIMESTAMP(0) - interval '2 days'),
  (148004, 'A', 'KALDO_DEMO', LOCALTIMESTAMP(0) - interval '1 day'),
  (148005, 'V', 'KALDO_DEMO', LOCALTIMESTAMP(0) - interval '1 day'),
  (148006, 'A', 'KALDO_DEMO', LOCALTIMESTAMP(0) - interval '1 day');
INSERT INTO kaldo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, retorno)
VALUES (148001, 148006, NULL), (148002, 148003, '00');
INSERT INTO kaldo_fin.titulo_pagar_modalidade (sequencial_titulo_pagar, descricao, valor) VALUES
  (148006, 'TED', 10000), (148006, 'Boleto', 5000), (148001, 'Boleto', 1250.40);
INSERT INTO kaldo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, data, valor)
VALUES (148001, 148003, NULL, CURRENT_DATE - 2, 980);
