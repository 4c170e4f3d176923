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
-- are the company's return codes. Keys 7501 to 7599, 75000 to 75099 and
-- 750001 to 750999.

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

INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cgc)
VALUES (7501, 'Mercado Devolução Demonstração', '75750000000175');
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, razao_social, cgc)
VALUES (7501, 'Mercado Devolução Demonstração', '75750000000175');
INSERT INTO kaldo_fin.representante (codigo_representante, razao_social, nome_fantasia, tipo_agente, venda_padrao)
VALUES (7501, 'Representante Devolução', 'Rep. Devolução', 'S', 'N');

INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, romaneio_composicao, peso_liquido, peso_bruto)
VALUES (7501, '7501', 'Coxa', 0, 1, 1),
       (7502, '7502', 'Asa', 0, 2.5, 2.6);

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
INSERT INTO kaldo_ven.item_pedido_lote (sequencial_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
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
