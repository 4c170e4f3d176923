-- Demo data of the price releases (kaldo-host --tela liberacao-preco): the
-- release list of company 1, its detail and the sheet "Planilha de
-- Liberação". Company 73 keeps its price tables per company (decentralised).
-- Tables 73001 "UN", 73002 "CA" (conditions 7330 and 7360), 73003 "CO" priced by
-- quantity bands, 73004 cancelled, 73005 of company 73. Clients 73101 and
-- 73102 (situation 73001, whose main condition is 7330, 30 days), agents 73201 and
-- 73202, products 73301 to 73304 (73301 and 73302 default), releases of
-- several periods. KALDO_DEMO releases within 0-5 % or 0-2,00; LIBERADOR73
-- within 0-10 % and outside his bands. Keys 73001 to 73999.

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice)
VALUES (73, 'Frigorífico Tabelas por Empresa S.A.', 1)
ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE kaldo_ven.parametros SET tabela_preco_descentralizada = 0, liberar_preco_acordo_qtde_neg = 1 WHERE codigo_empresa = 1;
INSERT INTO kaldo_ven.parametros (codigo_empresa, tabela_preco_descentralizada, liberar_preco_acordo_qtde_neg)
VALUES (73, 1, 0);

INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, ativa, nome, fantasia, cpf_cnpj, tipo_entidade)
VALUES (73101, 73101, 1, 'Açougue São João Ltda', 'AÇOUGUE SÃO JOÃO', '12.345.678/0001-90', 'J'),
       (73102, 73102, 1, 'Supermercado Boa Compra Ltda', 'BOA COMPRA', '23.456.789/0001-01', 'J'),
       (73201, 73201, 1, 'João Batista Representações', 'JOÃO BATISTA', '34.567.890/0001-12', 'J'),
       (73202, 73202, 1, 'Márcia Gonçalves Vendas', 'MÁRCIA VENDAS', '45.678.901/0001-23', 'J');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantasia, sequencial_situacao_cliente,
            sequencial_regiao_venda)
VALUES (73101, 73101, 'Açougue São João Ltda', 'AÇOUGUE SÃO JOÃO', 73001, NULL),
       (73102, 73102, 'Supermercado Boa Compra Ltda', 'BOA COMPRA', 73001, NULL);
INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, razao_social, nome_fantasia)
VALUES (73201, 73201, 'João Batista Representações', 'JOÃO BATISTA'),
       (73202, 73202, 'Márcia Gonçalves Vendas', 'MÁRCIA VENDAS');
INSERT INTO kaldo_fin.cliente_representante (codigo_cliente, codigo_representante, data_exclusao, usuario_exclusao)
VALUES (73101, 73201, NULL, NULL), (73102, 73201, NULL, NULL), (73102, 73202, NULL, NULL);

INSERT INTO kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
VALUES (73001, '7330', '30 DIAS'), (73002, '7360', '30/60 DIAS'), (73003, '73AV', 'À VISTA');
INSERT INTO kaldo_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento, principal)
VALUES (73001, 73001, 1), (73001, 73002, 0), (73001, 73003, 0);

INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco,
            variacao_unidade_vendida, cancelado, codigo_empresa)
VALUES (73001, 731, 'TABELA ÚNICA VAREJO', 'UN', 0, 0, 1),
       (73002, 732, 'TABELA POR CONDIÇÃO', 'CA', 0, 0, 1),
       (73003, 733, 'TABELA POR QUANTIDADE', 'CO', 1, 0, 1),
       (73004, 734, 'TABELA ANTIGA', 'CA', 0, 1, 1),
       (73005, 735, 'TABELA DA EMPRESA 73', 'CA', 0, 0, 73);
INSERT INTO kaldo_ven.tabela_preco_condicao (sequencial_tabela_preco, sequencial_condicao_pagamento, acrescimo,
            limite_desconto, precisao)
VALUES (73002, 73001, 0, 0, 2), (73002, 73002, 2.5, 0, 2), (73004, 73001, 0, 0, 2), (73005, 73001, 0, 1, 2);
INSERT INTO kaldo_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante)
VALUES (73002, 73201), (73003, 73201), (73001, 73202), (73005, 73201);
INSERT INTO kaldo_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao)
VALUES (73101, 73004, 1), (73101, 73002, 0), (73102, 73001, 1);

INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade, sequencial_linha)
VALUES (73301, '73301', 'PICANHA BOVINA RESFRIADA', 'KG', 1),
       (73302, '73302', 'ALCATRA BOVINA RESFRIADA', 'KG', 1),
       (73303, '73303', 'FRALDINHA BOVINA', 'KG', 1),
       (73304, '73304', 'COSTELA BOVINA EM TIRAS', 'KG', 1);
INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, sequencial_condicao_pagamento, preco,
            preco_custo, permite_desconto, desconto, venda_liberada)
VALUES (73001, 73301, NULL, 62.90, 41.00, 0, 0, 0), (73001, 73302, NULL, 48.50, 30.00, 0, 0, 0),
       (73002, 73301, NULL, 64.00, 41.00, 0, 0, 0), (73002, 73302, NULL, 49.90, 30.00, 0, 0, 0),
       (73002, 73303, NULL, 36.40, 22.00, 0, 0, 1), (73002, 73304, NULL, 28.75, 17.50, 0, 0, 0),
       (73003, 73301, 73001, 66.00, 41.00, 1, 5, 0), (73003, 73301, 73002, 67.00, 41.00, 1, 5, 0),
       (73004, 73301, NULL, 55.00, 41.00, 0, 0, 0), (73005, 73301, NULL, 60.00, 41.00, 0, 0, 0);
INSERT INTO kaldo_ven.item_preco_faixa (sequencial_tabela_preco, sequencial_produto, faixa, quantidade_maxima, valor_desconto)
VALUES (73003, 73301, 1, 100, 0), (73003, 73301, 2, 500, -1.50), (73003, 73301, 3, 1000, -3.00);
INSERT INTO kaldo_ven.liberacao_preco_produto (id_liberacao_preco_produto, sequencial_produto)
VALUES (73001, 73301), (73002, 73302);

INSERT INTO kaldo_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_representante, codigo_cliente,
            sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_produto, preco_anterior, preco_liberado,
            data_vencimento, data_vencimento_final, comissao, altera_comissao, preco_custo_anterior, preco_custo_liberado,
            altera_preco_custo, venda_liberada, liberado_preco_fora_alcada, peso_minimo_liberacao, rede,
            sequencial_item_pedido, usuario)
VALUES (73001, 1, 73201, 73101, 73002, 73001, 73301, 64.00, 61.50, date_trunc('month', localtimestamp(0)),
        date_trunc('month', localtimestamp(0)) + interval '1 month' - interval '1 day', 2.5, 1, 41.00, 0, 0, 0, 0, NULL, 0,
        NULL, 'KALDO_DEMO'),
       (73002, 1, 73201, 73101, 73002, 73001, 73303, 36.40, 35.90, date_trunc('day', localtimestamp(0)), NULL, 0, 0,
        22.00, 0, 0, 1, 0, NULL, 0, NULL, 'KALDO_DEMO'),
       (73003, 1, 73201, 73102, 73003, 73001, 73301, 62.70, 60.00, date_trunc('day', localtimestamp(0)) - interval '7 days',
        NULL, 0, 0, 41.00, 0, 0, 0, 0, 200, 0, NULL, 'LIBERADOR73'),
       (73004, 1, 73202, 73102, 73001, NULL, 73302, 48.50, 42.00, date_trunc('day', localtimestamp(0)) - interval '40 days',
        date_trunc('day', localtimestamp(0)) - interval '10 days', 0, 0, 30.00, 0, 0, 0, 1, NULL, 1, NULL, 'LIBERADOR73'),
       (73005, 73, 73201, 73101, 73005, 73001, 73301, 59.40, 58.00, date_trunc('day', localtimestamp(0)), NULL, 0, 0,
        41.00, 0, 0, 0, 0, NULL, 0, NULL, 'KALDO_DEMO');

INSERT INTO kaldo_ven.faixa_liberacao_preco (id_faixa_liberacao_preco, percentual_minimo, percentual_maximo, tipo_faixa)
VALUES (73001, 0, 5, 'P'), (73002, 0, 2, 'V'), (73003, 0, 10, 'P');
INSERT INTO kaldo_ven.faixa_liberacao_preco_user (id_faixa_liberacao_preco, usuario)
VALUES (73001, 'KALDO_DEMO'), (73002, 'KALDO_DEMO'), (73003, 'LIBERADOR73');
UPDATE kaldo_rh.funcionario SET permite_prec_fora_fx_liberacao = 0 WHERE username = 'KALDO_DEMO';
INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, nome, permite_prec_fora_fx_liberacao)
VALUES ('LIBERADOR73', 73001, 'Gerente Comercial de Preços', 1);
