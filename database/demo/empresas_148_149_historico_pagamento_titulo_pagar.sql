-- Demo data of the payable title detail's payment history (kaldo-host --tela
-- titulo-pagar:148002 and :148023), over the titles of
-- empresas_148_149_titulo_pagar_detalhe: settlement kinds that pay payable
-- titles and one that does not; title 148002 with an invoice payment, an
-- invoice payment waiting in the approval workflow, a cancelled electronic
-- payment and a cancelled settlement; title 148023 (in euros) paid in euros,
-- in dollars and in reais.

INSERT INTO kaldo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, pagar) VALUES
  (1480, 'Pagamento bancário', 'B', 0, 1), (1481, 'Pagamento em dinheiro', 'D', 0, 1), (1482, 'Cancelamento', 'N', 0, 0)
ON CONFLICT (codigo_tipo_baixa) DO NOTHING;

INSERT INTO kaldo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
  codigo_tipo_baixa, data, valor, juros, desconto, data_estorno, moeda_pagamento)
VALUES (148230, 148023, NULL, 1480, CURRENT_DATE - 1, 300, 0, 0, NULL, 3),
       (148231, 148023, NULL, 1480, CURRENT_DATE - 1, 150, 2.5, 0, NULL, 2),
       (148232, 148023, NULL, 1481, CURRENT_DATE, 80, 0, 1, NULL, 1)
ON CONFLICT (id_pagamento_titulo) DO NOTHING;

INSERT INTO kaldo_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data, valor, juros, desconto)
VALUES (148002, 148002, 1480, CURRENT_DATE - 2, 250, 0, 10)
ON CONFLICT (id_pagamento_fatura) DO NOTHING;
INSERT INTO kaldo_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar, codigo_tipo_baixa, data, valor, juros,
  desconto, usuario, data_criacao, situacao)
VALUES (148002, 148002, 1480, CURRENT_DATE, 400, 0, 0, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'P')
ON CONFLICT (id_pagamento_fatura_wf) DO NOTHING;

INSERT INTO kaldo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, data_pagamento)
VALUES (148002, 4711, CURRENT_DATE - 8)
ON CONFLICT (sequencial_pagamento) DO NOTHING;
INSERT INTO kaldo_fin.historico_cancelamento_pagfor (id_historico_cancelamento_pagfor, sequencial_titulo_pagar, sequencial_pagamento,
  data_pagamento, id_titulo_pagar_modalidade, retorno, usuario_cancelamento, data_cancelamento, data_baixa)
VALUES (148002, 148002, 148002, CURRENT_DATE - 8, NULL, 'R', 'KALDO_DEMO', CURRENT_DATE - 7, NULL)
ON CONFLICT (id_historico_cancelamento_pagfor) DO NOTHING;
INSERT INTO kaldo_fin.historico_cancelamento_liquida (id_historico_cancelamento_liquida, tipo, id_documento, data, valor, usuario,
  data_criacao)
VALUES (148002, 'P', 148002, CURRENT_DATE - 6, 120, 'KALDO_DEMO', CURRENT_DATE - 6)
ON CONFLICT (id_historico_cancelamento_liquida) DO NOTHING;
