-- Demo data of saving, closing and reopening an order (keys 18000-18099,
-- entity codes 180000+): company 180 limits the delivery to 5 calendar days,
-- company 181 to 2 business days. Category 18002 consults the taxpayer
-- registry; client 18002 is a natural person (enabled without a query) and
-- client 18003 has the CNPJ the demo's fake document server answers "not
-- enabled" (tools/run gives company 180 the fake's settings; its CNPJ is the
-- fake's). Order 18001 is open and ready to close, order 18002 is closed
-- (reopen it), order 18003 is an approved chain order of head-office client
-- 18001 split among two stores, ready to close into their orders.

UPDATE kaldo_rh.funcionario SET visualizar_pedidos = 1, visualizar_regioes = 1, permite_reabrir_pedido = 1
 WHERE username = 'KALDO_DEMO';

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES
  (180, 'Kaldo Gravação de Pedidos', '11222333000181', 'MT'), (181, 'Kaldo Dias Úteis', '18100000000181', 'MT');
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 180), ('KALDO_DEMO', 181);
INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido, filtro_categoria_pedido,
            busca_especie_cobranca_venda, tabela_preco_descentralizada, dias_maximo_entrega, tipo_dias_maximo_entrega)
VALUES (180, 'R', 0, 0, 0, 5, 'C'), (181, 'R', 0, 0, 0, 2, 'U');
INSERT INTO kaldo_nfe.parametros (codigo_empresa, edoc_delimitador) VALUES (180, '|');

INSERT INTO kaldo_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (18001, 'Baixada Cuiabana');
INSERT INTO kaldo_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (18001, 'KALDO_DEMO');
INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge) VALUES (18001, 'Várzea Grande', 'MT', '5108402');
INSERT INTO kaldo_fin.cep (cep, codigo_cidade, cidade, uf) VALUES ('78110-180', 18001, 'Várzea Grande', 'MT');

INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa, cep, uf, cpf_cnpj) VALUES
  (18001, 180001, 'Rede Cuiabana de Mercados Ltda', 'Rede Cuiabana', 1, '78110-180', 'MT', '18001000000101'),
  (18002, 180002, 'José da Silva Pereira', 'José Pereira', 1, '78110-180', 'MT', '12345678909'),
  (18003, 180003, 'Mercearia Devedora Ltda', 'Mercearia Devedora', 1, '78110-180', 'MT', '12121212000112'),
  (18004, 180004, 'Rede Cuiabana Loja Centro', 'Loja Centro', 1, '78110-180', 'MT', '18001000000202'),
  (18005, 180005, 'Rede Cuiabana Loja Porto', 'Loja Porto', 1, '78110-180', 'MT', '18001000000303'),
  (18011, 180011, 'Agente Baixada Ltda', 'Agente Baixada', 1, NULL, 'MT', NULL);
INSERT INTO kaldo_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (18001, 'Cliente Ativo 180');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantasia, uf, cep, sequencial_regiao_venda,
            sequencial_situacao_cliente, tipo_pessoa, cgc, cgc_matriz) VALUES
  (18001, 18001, 'Rede Cuiabana de Mercados Ltda', 'Rede Cuiabana', 'MT', '78110-180', 18001, 18001, 'J', '18001000000101',
   '18001000000101'),
  (18002, 18002, 'José da Silva Pereira', 'José Pereira', 'MT', '78110-180', 18001, 18001, 'F', '12345678909', NULL),
  (18003, 18003, 'Mercearia Devedora Ltda', 'Mercearia Devedora', 'MT', '78110-180', 18001, 18001, 'J', '12.121.212/0001-12',
   NULL),
  (18004, 18004, 'Rede Cuiabana Loja Centro', 'Loja Centro', 'MT', '78110-180', 18001, 18001, 'J', '18001000000202',
   '18001000000101'),
  (18005, 18005, 'Rede Cuiabana Loja Porto', 'Loja Porto', 'MT', '78110-180', 18001, 18001, 'J', '18001000000303',
   '18001000000101');
INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, razao_social, nome_fantasia) VALUES
  (18011, 18011, 'Agente Baixada Ltda', 'Agente Baixada');
INSERT INTO kaldo_fin.cliente_representante (codigo_cliente, codigo_representante)
SELECT codigo_cliente, 18011 FROM kaldo_fin.cliente WHERE codigo_cliente BETWEEN 18001 AND 18005;
INSERT INTO kaldo_fin.regiao_representante (codigo_representante, sequencial_regiao_venda) VALUES (18011, 18001);

INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco, variacao_unidade_vendida)
VALUES (18001, 18001, 'Tabela Baixada', 'UN', 0);
INSERT INTO kaldo_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (18001, 18011);
INSERT INTO kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
VALUES (18001, 18001, '21 dias');
INSERT INTO kaldo_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, quantidade_dias, percentual)
VALUES (18001, 18001, 21, 100);
INSERT INTO kaldo_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento, principal)
VALUES (18001, 18001, 1);
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo, descricao) VALUES (18001, 'BO', 'Boleto Baixada');
INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo) VALUES (18011, 18001, 0);

-- Category 18001 without the registry, 18002 with it.
INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permissao_empresa,
            consulta_sit_cliente_sefaz) VALUES (18001, 'Venda Baixada', 1, 0, 0), (18002, 'Venda com Sefaz', 1, 0, 1);
INSERT INTO kaldo_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante) VALUES
  (18001, 18011), (18002, 18011);
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, codigo_unidade_medida)
VALUES (18001, 18001, 'Costela bovina resfriada', 1, 'KG'), (18002, 18002, 'Alcatra bovina resfriada', 1, 'KG');

INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
            sequencial_categoria_pedido, sequencial_tabela_preco, sequencial_condicao_pagamento, id_especie_cobranca,
            sequencial_regiao_venda, data_emissao, situacao, fechado, codigo_modalidade_frete, cobrar_frete_venda,
            distribuicao_rede, pedido_cliente) VALUES
  (18001, 18001, 180, 18001, 18011, 18001, 18001, 18001, 18001, 18001, date_trunc('day', LOCALTIMESTAMP(0)), 'E', 0, 0, 0, 0, 'S/N'),
  (18002, 18002, 180, 18002, 18011, 18001, 18001, 18001, 18001, 18001, date_trunc('day', LOCALTIMESTAMP(0)), 'E', 1, 0, 0, 0, 'S/N'),
  (18003, 18003, 180, 18001, 18011, 18001, 18001, 18001, 18001, 18001, date_trunc('day', LOCALTIMESTAMP(0)), 'A', 0, 0, 0, 1, 'S/N'),
  (18004, 18004, 181, 18001, 18011, 18001, 18001, 18001, 18001, 18001, date_trunc('day', LOCALTIMESTAMP(0)), 'E', 0, 0, 0, 0, 'S/N');
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, valor_unitario,
            tipo_unidade_medida, expedido) VALUES
  (18001, 18001, 18001, 12, 32.9, 'P', 0), (18002, 18001, 18002, 8, 54.5, 'P', 0),
  (18003, 18002, 18001, 20, 32.9, 'P', 0),
  (18004, 18003, 18001, 30, 32.9, 'P', 0), (18005, 18003, 18002, 10, 54.5, 'P', 0),
  (18006, 18004, 18002, 5, 54.5, 'P', 0);
INSERT INTO kaldo_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido, codigo_cliente_1,
            quantidade_1, codigo_cliente_2, quantidade_2) VALUES
  (18001, 18004, 18004, 18, 18005, 12), (18002, 18005, 18004, 10, 18005, 0);
