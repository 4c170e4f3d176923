-- The taxes tab of the detail screen's company 1364 (São Paulo): the entry
-- CFOPs inside the state, outside it and abroad, the tax types of the lines,
-- and the default observations of an exempt ICMS line (the company's own and
-- the general one). Keys 1364, 136401-136499.
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, descricao, tipo_natureza, operacao) VALUES
  (1102, 'Compra para comercialização', 'COMPRA COMERC.', 'DE', 'E'),
  (1933, 'Aquisição de serviço tributado pelo ISSQN', 'AQUIS. SERVICO', 'DE', 'E'),
  (2102, 'Compra para comercialização (outro estado)', 'COMPRA COMERC. FE', 'FE', 'E'),
  (3102, 'Compra para comercialização (exterior)', 'COMPRA EXTERIOR', 'EI', 'E'),
  (5102, 'Venda de mercadoria', 'VENDA', 'DE', 'S');
INSERT INTO kaldo_fis.tipo_imposto (codigo_tipo_imposto, descricao)
VALUES (1, 'ICMS'), (2, 'IPI'), (3, 'PIS'), (4, 'COFINS'), (11, 'ISS')
ON CONFLICT (codigo_tipo_imposto) DO NOTHING;
INSERT INTO kaldo_mat.observacao_imposto (sequencial_observacao_imposto, sequencial_natureza_operacao, codigo_tipo_imposto,
            codigo_tipo_tributacao, codigo_empresa, observacao) VALUES
  (136401, 1102, 1, 2, NULL, 'Isenção do ICMS conforme o regulamento'),
  (136402, 1102, 1, 2, 1364, 'Isenção do ICMS da empresa (art. 36 do regulamento)'),
  (136403, 1102, 2, 3, NULL, 'IPI de outras entradas');
