-- Demo data of the merchandise return (kaldo-host --tela devolucao:NOTE).
-- Company 75, client 7501 "Mercado Devolução" (also supplier 7501, the party a
-- payable title credits) of representative 7501. Notes 75000 + k, for k = 0
-- to 8, invoice orders 75000 + k, each with two items (7501 "Coxa" by kilo,
-- 7502 "Asa" by unit) whose boxes were shipped, and one open title: open
-- --tela devolucao:7500k and choose kind k. Order 75004 is of the bonus
-- category 7502 (operation "B"), so a bonus return of it ends after the
-- update. Order 75009 (note 75009) was invoiced through the distribution
-- order 75019 (note 75019, with its title). Order 75020 is another sale of
-- the client with an open title: the deduction order of kind 8. Return
-- reasons 7501 "Avaria" and 7502 "Quebra de peso"; instructions 7501 to 7505
-- are the company's return codes. For the return order entry: the client
-- (entity code 75001) of region 7501 and team 7501 "Equipe Devolução" (the
-- demo user's, with the agent, entity code 75002), price table 7501 over
-- the base table 7502, sections 7501 "Açougue" and 7502 "Padaria" with their
-- tables, and KALDO_REP_DEVOLUCAO, a user who is the agent himself (type
-- "S", so he may still change the agent). Keys 7501 to 7599, 75000 to 75099
-- and 750001 to 750999.

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice)
VALUES (75, 'Frigorífico Demonstração Devolução', 1)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 75)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.parametros (codigo_empresa, codigo_instrucao_parcial, codigo_instrucao_integral,
       classificacao_sem_envio, codigo_bonificacao, devolucao_outra_venda_s_envio)
VALUES (75, 7501, 7502, 7503, 7504, 7505);
INSERT INTO kaldo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,
       complemento, gera_remessa)
VALUES (7501, 'Devolução parcial', 'N', 'V', 1, 1),
       (7502, 'Devolução integral', 'N', 'V', 1, 1),
       (7503, 'Classificação sem envio', 'N', 'V', 1, 0),
       (7504, 'Bonificação', 'N', 'V', 1, 0),
       (7505, 'Abatimento outra venda sem envio', 'N', 'V', 1, 0);
INSERT INTO kaldo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso)
VALUES (7501, 'Avaria', 0),
       (7502, 'Quebra de peso', 1);
INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, ativa)
VALUES (7501, 'Venda', 'V', 1),
       (7502, 'Bonificação', 'B', 1);

INSERT INTO kaldo_ven.entidade (id_entidade, ativa, codigo_entidade, nome, fantasia)
VALUES (7501, 1, 75001, 'Mercado Devolução Demonstração', 'Mercado Devolução'),
       (7502, 1, 75002, 'Representante Devolução', 'Rep. Devolução');
INSERT INTO kaldo_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (7501, 'Região Devolução');
INSERT INTO kaldo_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (7501, 'Liberado Devolução');
INSERT INTO kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
VALUES (7501, '7501', '30 dias');
INSERT INTO kaldo_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento) VALUES (7501, 7501);
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo, descricao) VALUES (7501, 'CO', 'Boleto Devolução');
INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, nome_fantasia, cgc, id_entidade, sequencial_regiao_venda,
       sequencial_situacao_cliente, limite_credito, limite_pedido)
VALUES (7501, 'Mercado Devolução Demonstração', 'Mercado Devolução', '75750000000175', 7501, 7501, 7501, 5000, 2000);
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, razao_social, cgc)
VALUES (7501, 'Mercado Devolução Demonstração', '75750000000175');
INSERT INTO kaldo_fin.representante (codigo_representante, razao_social, nome_fantasia, tipo_agente, venda_padrao, id_entidade,
       desconto_promocional, desconto_concedido)
VALUES (7501, 'Representante Devolução', 'Rep. Devolução', 'S', 'N', 7502, 1, 1);
INSERT INTO kaldo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (7501, 7501);
INSERT INTO kaldo_fin.regiao_representante (codigo_representante, sequencial_regiao_venda) VALUES (7501, 7501);
INSERT INTO kaldo_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (7501, 'KALDO_DEMO');
INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo) VALUES (7501, 7501, 0);
INSERT INTO kaldo_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante) VALUES (7501, 7501);
INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido, filtro_categoria_pedido) VALUES (75, 'R', 0)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (7501, 7501, 'Equipe Devolução');
INSERT INTO kaldo_ven.equipe_venda_usuario (id_equipe_venda, username)
VALUES (7501, 'KALDO_DEMO'), (7501, 'KALDO_REP_DEVOLUCAO');
INSERT INTO kaldo_ven.equipe_venda_membro (id_equipe_venda, codigo_representante) VALUES (7501, 7501);
INSERT INTO kaldo_rh.funcionario (username, id_entidade, nome, visualizar_pedidos)
VALUES ('KALDO_REP_DEVOLUCAO', 7502, 'Representante Devolução', 0)
ON CONFLICT (username) DO NOTHING;
INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, sequencial_tabela_base)
VALUES (7502, 7502, 'Tabela Base Devolução', 75, NULL),
       (7501, 7501, 'Tabela Devolução', 75, 7502);
INSERT INTO kaldo_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (7501, 7501);
INSERT INTO kaldo_ven.secao_comercial (id_secao_comercial, descricao) VALUES (7501, 'Açougue'), (7502, 'Padaria');
INSERT INTO kaldo_ven.secao_comercial_cliente (id_secao_comercial, codigo_cliente, sequencial_tabela_preco)
VALUES (7501, 7501, 7501), (7502, 7501, 7502);

INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, romaneio_composicao, peso_liquido, peso_bruto)
VALUES (7501, '7501', 'Coxa', 0, 1, 1),
       (7502, '7502', 'Asa', 0, 2.5, 2.6);
-- The base table bounds the table's prices from below.
INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco)
VALUES (7501, 7501, 13.50), (7501, 7502, 31.00), (7502, 7501, 12.00), (7502, 7502, 28.00);

-- Orders 75000 to 75009 (the returns), 75019 (the distribution order) and
-- 75020 (the deduction order), each invoiced by the note of the same key.
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
       sequencial_categoria_pedido, situacao, data_emissao)
SELECT p, p, 75, 7501, 7501, CASE WHEN p = 75004 THEN 7502 ELSE 7501 END, 'A',
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days'
  FROM (SELECT generate_series(75000, 75009) p UNION ALL SELECT 75019 UNION ALL SELECT 75020) s;
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_empresa, codigo_cliente, nota_saida,
       valor_total)
SELECT p, p, 75, 7501, p - 74000, 287.50
  FROM (SELECT generate_series(75000, 75009) p UNION ALL SELECT 75019 UNION ALL SELECT 75020) s;
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, desconto,
       tipo_unidade_medida, valor_unitario, expedido)
SELECT p * 10 + 1, p, 7501, 20, 2.50, 'P', 9.50, 1 FROM generate_series(75000, 75009) p
UNION ALL
SELECT p * 10 + 2, p, 7502, 4, 0, 'U', 24.375, 1 FROM generate_series(75000, 75009) p;
INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
       numero_caixa, peso, quantidade, id_lote, data_producao, peso_embalagem, distribuido, codigo_almoxarifado, liberado,
       usuario_criacao)
SELECT i * 10 + c, i, CASE WHEN i % 10 = 1 THEN 7501 ELSE 7502 END, (i * 10 + c)::text, 10, 1, 'L75',
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '6 days', 0.5, 0, 3, 0, 'KALDO_DEMO'
  FROM (SELECT p * 10 + k i FROM generate_series(75000, 75009) p, generate_series(1, 2) k) s, generate_series(1, 2) c;

INSERT INTO kaldo_ven.distribuicao_pedido (id_distribuicao_pedido, sequencial_pedido) VALUES (75019, 75019);
INSERT INTO kaldo_ven.item_distribuicao_pedido (id_item_distribuicao_pedido, id_distribuicao_pedido, sequencial_pedido,
       sequencial_item_pedido, quantidade)
VALUES (750091, 75019, 75009, 750091, 20),
       (750092, 75019, 75009, 750092, 4);

-- One open title per order; order 75009's title is its distribution order's.
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,
       codigo_cliente, origem, data_emissao, data_vencimento, valor, sequencial_nota_saida, sequencial_pedido)
SELECT p, (p - 74000) || '/1', 75, 75, 7501, 'D', date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days',
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '25 days', 287.50, p, p
  FROM (SELECT generate_series(75000, 75008) p UNION ALL SELECT 75019 UNION ALL SELECT 75020) s;
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
SELECT p, p, p FROM (SELECT generate_series(75000, 75008) p UNION ALL SELECT 75019 UNION ALL SELECT 75020) s;
