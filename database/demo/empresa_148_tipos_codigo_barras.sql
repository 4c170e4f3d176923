-- Barcode types of the demo banks: each bank's default type cuts a boleto into
-- bank, currency, check digit, due factor, value and free field (the free
-- field in two pieces); Bradesco has a second type for the digitable line.
-- Every demo bank takes electronic payments but Unibanco, the paying bank
-- without remittance. INSS payment codes for the HSBC tax payment.
UPDATE kaldo_fin.banco SET remessa_pagamento_eletronico = 'S', leiaute_pagfor = COALESCE(leiaute_pagfor, 'CNAB 240')
 WHERE codigo_banco IN (1, 33, 41, 237, 341, 356, 399, 422, 637, 745, 756);

INSERT INTO kaldo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)
SELECT 148000 + g.n, g.banco, 'Boleto padrão ' || b.nome, 1
  FROM (VALUES (1, 1), (2, 33), (3, 41), (4, 237), (5, 341), (6, 356), (7, 399), (8, 409), (9, 422), (10, 637),
               (11, 745), (12, 756)) g (n, banco)
  JOIN kaldo_fin.banco b ON b.codigo_banco = g.banco;
INSERT INTO kaldo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES
  (148020, 237, 'Bradesco - linha digitável', 0);

INSERT INTO kaldo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo,
  posicao, tamanho, tipo)
SELECT (t.id_tipo_codbar - 148000) * 10 + 148000 + c.ordem, t.id_tipo_codbar, t.codigo_banco, c.ordem, c.descricao, c.nome_campo,
       c.posicao, c.tamanho, 0
  FROM kaldo_fin.tipo_codbar t
 CROSS JOIN (VALUES (1, 'Banco', 'CODIGO_BANCO', 1, 3), (2, 'Moeda', 'MOEDA', 4, 1), (3, 'Dígito Verificador', 'DIGITO_CODIGO_BARRA', 5, 1),
                    (4, 'Fator de Vencimento', 'FATOR_VENCIMENTO', 6, 4), (5, 'Valor do Documento', 'VALOR_DOCUMENTO', 10, 10),
                    (6, 'Campo Livre', 'CAMPO_LIVRE', 20, 5), (7, 'Campo Livre', 'CAMPO_LIVRE', 25, 20)) c (ordem, descricao, nome_campo, posicao, tamanho)
 WHERE t.id_tipo_codbar BETWEEN 148001 AND 148012;
INSERT INTO kaldo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo,
  posicao, tamanho, tipo) VALUES
  (148301, 148020, 237, 1, 'Banco', 'CODIGO_BANCO', 1, 3, 1),
  (148302, 148020, 237, 2, 'Moeda', 'MOEDA', 4, 1, 1),
  (148303, 148020, 237, 3, 'Dígito Verificador', 'DIGITO_CODIGO_BARRA', 33, 1, 1),
  (148304, 148020, 237, 4, 'Fator de Vencimento', 'FATOR_VENCIMENTO', 34, 4, 1),
  (148305, 148020, 237, 5, 'Valor do Documento', 'VALOR_DOCUMENTO', 38, 10, 1);

INSERT INTO kaldo_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao) VALUES
  (148001, '2003', 'Empresas optantes pelo Simples - CNPJ'),
  (148002, '2100', 'Empresas em Geral - CNPJ'),
  (148003, '2208', 'Contribuição retida sobre NF/Fatura da Empresa Prestadora de Serviço - CNPJ');
