-- Demo data of the payment receipts of the payable titles browse (kaldo-host
-- --tela titulos-pagar, "&Recibo" on the selected titles) and of the return
-- details (kaldo-host --tela devolucao-detalhe:148040:148040), beside
-- empresas_148_149_historico_pagamento_titulo_pagar.
--
-- The receipt layout is KALDO.CONFIG_KALDO.IMPRIME_RECIBO_PAGAR; the demo
-- starts on layout F. Switch it with one of
--   UPDATE kaldo.config_kaldo SET imprime_recibo_pagar = 'LAYOUT_B';  -- also C, D, E, F
--   UPDATE kaldo.config_kaldo SET imprime_recibo_pagar = NULL;        -- layout A
-- Titles of two payees: 148030 (supplier 148001, settled yesterday by five
-- bank payments), 148031 (supplier 148001, open, one payment yesterday) and
-- 148032 (supplier 148005, open, one payment two days ago). Layouts C and D
-- on 148030 propose yesterday: C lists four of its five payments, D all.
--
-- The return: receivable title 148040 of customer 148040 and agent 148040,
-- order 148040 with two invoices, three items (two with a discount), a weight
-- loss return of one of them, two commission credits and one commission
-- taken back ("D").

UPDATE kaldo.config_kaldo SET recibo_titulo_pagar = 1, imprime_recibo_pagar = 'LAYOUT_F';

UPDATE kaldo_fis.empresa SET endereco = COALESCE(endereco, 'Avenida das Palmeiras'), numero = COALESCE(numero, '1250'),
  cidade = COALESCE(cidade, 'Sinop'), uf = COALESCE(uf, 'MT'), cep = COALESCE(cep, '78550-000'),
  fone = COALESCE(fone, '(66) 3531-2020'), cgc = COALESCE(cgc, '12345678000195'), tipo_pessoa = COALESCE(tipo_pessoa, 'J'),
  inscricao_estadual = COALESCE(inscricao_estadual, '131234567')
 WHERE codigo_empresa = 148;
UPDATE kaldo_mat.fornecedor SET endereco = COALESCE(endereco, 'Rua dos Ipês'), numero = COALESCE(numero, '45'),
  cidade = COALESCE(cidade, 'Sorriso'), uf = COALESCE(uf, 'MT'), tipo_pessoa = COALESCE(tipo_pessoa, 'J'),
  cgc = COALESCE(cgc, '11222333000181')
 WHERE codigo_fornecedor IN (148001, 148005);

INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (341, 'Banco Itaú') ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, codigo_banco, codigo_agencia, descricao)
VALUES (148030, '45678-9', 341, '0012', 'Itaú Pagamentos')
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo,
  numero_titulo, numero_titulo_banco, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor,
  codigo_indice, multa, mora_diaria, abatimento, despesas, tipo_desconto, modalidade_pagamento, origem, observacao,
  codigo_usuario, usuario_criacao, data_criacao, situacao_aprovacao, valor_pago, data_baixa, pedido_cheque) VALUES
  (148030, 148, 148, 148001, 'NF-2210', '.', 148001, CURRENT_DATE - 20, CURRENT_DATE - 1, CURRENT_DATE - 1, 1500.00, 1, 0, 0, 0, 0,
   'P', '00', 'D', 'Manutenção das câmaras frias', 1, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'N', 1500.00, CURRENT_DATE - 1, 0),
  (148031, 148, 148, 148001, 'NF-2214', '.', 148001, CURRENT_DATE - 15, CURRENT_DATE + 15, CURRENT_DATE + 15, 820.40, 1, 0, 0, 0, 0,
   'P', '00', 'D', 'Peças de reposição', 1, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'N', 0, NULL, 0),
  (148032, 148, 148, 148001, 'SV-77', '.', 148005, CURRENT_DATE - 10, CURRENT_DATE + 20, CURRENT_DATE + 20, 640.00, 1, 0, 0, 0, 0,
   'P', '00', 'D', NULL, 1, 'KALDO_DEMO', LOCALTIMESTAMP(0), 'N', 0, NULL, 0)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

INSERT INTO kaldo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento,
  documento, data, codigo_empresa, valor)
SELECT m, 148030, 'TED', concat('TED ', m), CURRENT_DATE - CASE WHEN m = 148037 THEN 2 ELSE 1 END, 148, 0
  FROM generate_series(148030, 148037) m
ON CONFLICT (sequencial_movimento_bancario) DO NOTHING;
INSERT INTO kaldo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
  codigo_tipo_baixa, data, valor, juros, desconto, observacao)
VALUES (148030, 148030, 148030, 1480, CURRENT_DATE - 1, 300, 0, 0, 'Primeira parcela'),
       (148031, 148030, 148031, 1480, CURRENT_DATE - 1, 300, 0, 0, NULL),
       (148032, 148030, 148032, 1480, CURRENT_DATE - 1, 300, 0, 0, 'Terceira parcela'),
       (148033, 148030, 148033, 1480, CURRENT_DATE - 1, 300, 0, 0, NULL),
       (148034, 148030, 148034, 1480, CURRENT_DATE - 1, 300, 0, 0, 'Quitação'),
       (148035, 148031, 148035, 1480, CURRENT_DATE - 1, 200, 0, 0, 'Adiantamento'),
       (148037, 148032, 148037, 1481, CURRENT_DATE - 2, 150, 0, 0, NULL)
ON CONFLICT (id_pagamento_titulo) DO NOTHING;

-- ---- the return details
INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cidade, uf, cep) VALUES (148040, 'Mercado Bom Retorno', 'Sinop', 'MT',
  '78550-100')
ON CONFLICT (codigo_cliente) DO NOTHING;
-- Its postal code and town, so the receivable titles browse shows its city.
INSERT INTO kaldo_fin.cidade (codigo_cidade, codigo, nome, uf)
SELECT nextval('kaldo_fin.sq_cidade'), currval('kaldo_fin.sq_cidade'), 'Sinop', 'MT'
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_fin.cidade ci WHERE upper(ci.nome) = 'SINOP' AND ci.uf = 'MT');
INSERT INTO kaldo_fin.cep (cep, codigo_cidade, cidade, uf)
SELECT '78550-100', ci.codigo_cidade, ci.nome, ci.uf
  FROM kaldo_fin.cidade ci
 WHERE upper(ci.nome) = 'SINOP' AND ci.uf = 'MT'
   AND NOT EXISTS (SELECT 1 FROM kaldo_fin.cep cp WHERE cp.cep = '78550-100')
 ORDER BY ci.codigo_cidade
 LIMIT 1;
INSERT INTO kaldo_fin.representante (codigo_representante, razao_social) VALUES (148040, 'Agente Norte Representações')
ON CONFLICT (codigo_representante) DO NOTHING;
INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao) VALUES (148040, 'Vendas de mercadorias')
ON CONFLICT (codigo_empenho) DO NOTHING;
INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (148040, 'DM', 'Duplicata Mercantil')
ON CONFLICT (sequencial_especie_titulo) DO NOTHING;
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
  codigo_representante, codigo_empenho, sequencial_especie_titulo, numero_titulo, valor, data_emissao, data_vencimento,
  data_vencimento_original, codigo_indice, usuario_criacao)
VALUES (148040, 148, 148, 148040, 148040, 148040, 148040, 'DM-5120/1', 2480.00, CURRENT_DATE - 30, CURRENT_DATE + 5,
        CURRENT_DATE + 5, 1, 'KALDO_DEMO')
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_empresa, nota_saida)
VALUES (148040, 148040, 148, 5120), (148041, 148040, 148, 5133)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO kaldo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_nota_saida,
  sequencial_pedido)
VALUES (148040, 148040, 148040, 148040)
ON CONFLICT (id_relacionamento_titulo_receb) DO NOTHING;
INSERT INTO kaldo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES (148040, 'Abatimento por devolução'),
  (148041, 'Prorrogação de vencimento')
ON CONFLICT (codigo_instrucao_cobranca) DO NOTHING;
INSERT INTO kaldo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,
  complemento, data, usuario_criacao, observacao)
VALUES (148040, 148040, 148040, '318,00', CURRENT_DATE - 3, 'KALDO_DEMO', 'Devolução parcial: queijo avariado no transporte'),
       (148041, 148040, 148041, to_char(CURRENT_DATE + 5, 'DD/MM/YYYY'), CURRENT_DATE - 2, 'KALDO_DEMO', NULL)
ON CONFLICT (sequencial_instrucao_receber) DO NOTHING;
INSERT INTO kaldo_ven.produto (sequencial_produto, descricao) VALUES (148040, 'Queijo Minas Frescal 500 g'),
  (148041, 'Manteiga com Sal 200 g'), (148042, 'Iogurte Natural 170 g')
ON CONFLICT (sequencial_produto) DO NOTHING;
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, desconto)
VALUES (148040, 148040, 148040, 318.00), (148041, 148040, 148041, 0), (148042, 148040, 148042, 42.50)
ON CONFLICT (sequencial_item_pedido) DO NOTHING;
INSERT INTO kaldo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (148040, 'Avaria no transporte')
ON CONFLICT (codigo_motivo_devolucao_venda) DO NOTHING;
INSERT INTO kaldo_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, sequencial_nota_saida, codigo_motivo_devolucao,
  tipo_devolucao)
VALUES (148040, 148040, 148040, 148040, 'Q')
ON CONFLICT (id_devolucao_pedido) DO NOTHING;
INSERT INTO kaldo_ven.devolucao_pedido_item (id_devolucao_pedido, sequencial_item_pedido, quantidade_devolvida, desconto)
VALUES (148040, 148040, 12, 318.00)
ON CONFLICT (id_devolucao_pedido, sequencial_item_pedido) DO NOTHING;
INSERT INTO kaldo_fin.especie_comissao (sequencial_especie_comissao, nome, operacao) VALUES (148040, 'Estorno de comissão', 'D'),
  (148041, 'Comissão sobre vendas', 'C')
ON CONFLICT (sequencial_especie_comissao) DO NOTHING;
INSERT INTO kaldo_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_empresa, codigo_representante, sequencial_pedido,
  sequencial_especie_comissao, data_criacao, data, documento, valor_base, aliquota_comissao, valor, tipo_liberacao, usuario)
VALUES (148040, 148, 148040, 148040, 148041, CURRENT_DATE - 30, CURRENT_DATE - 30, 'NF 5120', 1800.00, 3, 54.00, 'C', 'KALDO_DEMO'),
       (148041, 148, 148040, 148040, 148041, CURRENT_DATE - 29, CURRENT_DATE - 29, 'NF 5133', 680.00, 3, 20.40, 'C', 'KALDO_DEMO'),
       (148042, 148, 148040, 148040, 148040, CURRENT_DATE - 3, CURRENT_DATE - 3, 'DEV 5120', 318.00, 3, -9.54, 'D', 'KALDO_DEMO')
ON CONFLICT (id_conta_corrente_agente) DO NOTHING;
