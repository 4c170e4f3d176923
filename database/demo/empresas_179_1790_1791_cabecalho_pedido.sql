-- Demo data of the order header (keys 17900-17999, entity codes 179000+):
-- company 179 enters orders per sales region: clients with one price table,
-- with two (one the default), without a table whose agent has one, without
-- a table whose agent has two, with commercial sections, abroad ("EX"), and
-- one whose entity has no postal code; several conditions of one situation
-- with a principal one; a category that makes a remittance note and a
-- remittance client blocked at SEFAZ. Company 1790 enters orders per sales
-- team, with agent users of type "S" and "V". Company 1791 has a
-- dollar-indexed price table and a category with the reserved invoice
-- number; both take effect where the installation's country code is 5860.

DELETE FROM kaldo_fin.historico_bloqueio_cliente WHERE id_historico_bloqueio BETWEEN 17900 AND 17999;
DELETE FROM kaldo_fin.cliente_tabela_preco WHERE codigo_cliente BETWEEN 17900 AND 17999;
DELETE FROM kaldo_ven.tabela_preco_representante WHERE codigo_representante BETWEEN 17900 AND 17999;
DELETE FROM kaldo_ven.secao_comercial_cliente WHERE codigo_cliente BETWEEN 17900 AND 17999;
DELETE FROM kaldo_ven.categoria_pedido_representante WHERE codigo_representante BETWEEN 17900 AND 17999;
DELETE FROM kaldo_ven.categoria_pedido_cliente WHERE codigo_cliente BETWEEN 17900 AND 17999;
DELETE FROM kaldo_ven.categoria_pedido_empresa WHERE sequencial_categoria_pedido BETWEEN 17900 AND 17999;
DELETE FROM kaldo_fin.especie_cobranca_cliente WHERE codigo_cliente BETWEEN 17900 AND 17999;
DELETE FROM kaldo_fin.especie_cobranca_repres WHERE codigo_representante BETWEEN 17900 AND 17999;
DELETE FROM kaldo_fin.condicao_situacao WHERE sequencial_situacao_cliente BETWEEN 17900 AND 17999;
DELETE FROM kaldo_ven.equipe_venda_membro WHERE id_equipe_venda BETWEEN 17900 AND 17999;
DELETE FROM kaldo_ven.equipe_venda_usuario WHERE id_equipe_venda BETWEEN 17900 AND 17999;
DELETE FROM kaldo_fin.cliente_representante WHERE codigo_representante BETWEEN 17900 AND 17999;
DELETE FROM kaldo_fin.regiao_representante WHERE codigo_representante BETWEEN 17900 AND 17999;
DELETE FROM kaldo_fin.regiao_usuario WHERE sequencial_regiao_venda BETWEEN 17900 AND 17999;

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social) VALUES
  (179, 'Kaldo Pedidos por Região'), (1790, 'Kaldo Pedidos por Equipe'), (1791, 'Kaldo Exportadora');
INSERT INTO kaldo_ven.parametros (codigo_empresa, filtro_digitacao_pedido, filtro_categoria_pedido,
            busca_especie_cobranca_venda, tabela_preco_descentralizada) VALUES
  (179, 'R', 2, 0, 0), (1790, 'E', 0, 0, 0), (1791, 'R', 0, 0, 1);

INSERT INTO kaldo_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (17901, 'Planalto'), (17902, 'Litoral');
INSERT INTO kaldo_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (17901, 'KALDO_DEMO'), (17902, 'KALDO_DEMO');

INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge) VALUES (17901, 'Lages', 'SC', '4209300');
INSERT INTO kaldo_fin.cep (cep, codigo_cidade, cidade, uf) VALUES ('88517-900', 17901, 'Lages', 'SC');

-- Entities: clients 17901-17909, agents 17911-17914.
INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa, cep, uf, cpf_cnpj) VALUES
  (17901, 179001, 'Mercado Uma Tabela Ltda', 'Uma Tabela', 1, '88517-900', 'SC', '17901000000101'),
  (17902, 179002, 'Mercado Duas Tabelas Ltda', 'Duas Tabelas', 1, '88517-900', 'SC', '17902000000102'),
  (17903, 179003, 'Mercado Tabela do Agente Ltda', 'Tabela do Agente', 1, '88517-900', 'SC', '17903000000103'),
  (17904, 179004, 'Mercado Agente Duas Tabelas Ltda', 'Agente Duas Tabelas', 1, '88517-900', 'SC', '17904000000104'),
  (17905, 179005, 'Supermercado Seções Ltda', 'Seções', 1, '88517-900', 'SC', '17905000000105'),
  (17906, 179006, 'Importadora Montevideo SA', 'Montevideo', 1, '88517-900', 'EX', NULL),
  (17907, 179007, 'Mercado Sem CEP Ltda', 'Sem CEP', 1, NULL, 'SC', '17907000000107'),
  (17908, 179008, 'Destinatário Remessa Ltda', 'Remessa Negativada', 1, '88517-900', 'SC', '17908000000108'),
  (17909, 179009, 'Cliente da Equipe Ltda', 'Equipe', 1, '88517-900', 'SC', '17909000000109'),
  (17911, 179011, 'Agente Planalto Ltda', 'Agente Planalto', 1, NULL, 'SC', NULL),
  (17912, 179012, 'Agente Litoral Ltda', 'Agente Litoral', 1, NULL, 'SC', NULL),
  (17913, 179013, 'Supervisor Equipe Ltda', 'Supervisor', 1, NULL, 'SC', NULL),
  (17914, 179014, 'Vendedor Equipe Ltda', 'Vendedor', 1, NULL, 'SC', NULL);
INSERT INTO kaldo_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (17901, 'Cliente Ativo 179');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantasia, uf, cep, sequencial_regiao_venda,
            sequencial_situacao_cliente)
SELECT e.id_entidade, e.id_entidade, e.nome, e.fantasia, e.uf, e.cep,
       CASE WHEN e.id_entidade IN (17902, 17904) THEN 17902 ELSE 17901 END, 17901
  FROM kaldo_ven.entidade e WHERE e.id_entidade BETWEEN 17901 AND 17909;
INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, razao_social, nome_fantasia, venda_padrao, tipo_agente)
VALUES (17911, 17911, 'Agente Planalto Ltda', 'Agente Planalto', 'N', 'V'),
       (17912, 17912, 'Agente Litoral Ltda', 'Agente Litoral', 'N', 'V'),
       (17913, 17913, 'Supervisor Equipe Ltda', 'Supervisor', 'N', 'S'),
       (17914, 17914, 'Vendedor Equipe Ltda', 'Vendedor', 'N', 'V');
INSERT INTO kaldo_fin.regiao_representante (codigo_representante, sequencial_regiao_venda) VALUES
  (17911, 17901), (17912, 17901), (17912, 17902);
INSERT INTO kaldo_fin.cliente_representante (codigo_cliente, codigo_representante)
SELECT c, 17911 FROM generate_series(17901, 17908) c
UNION ALL SELECT c, 17912 FROM (VALUES (17902), (17904)) v(c)
UNION ALL SELECT 17909, r FROM (VALUES (17913), (17914)) v(r);

-- Price tables: the clients' own, the agents' (17912 has two), company 1791's indexed by the dollar.
INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (17901, 'Dólar Comercial', 'US$')
  ON CONFLICT (codigo_indice) DO NOTHING;
INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, tipo_preco, cancelado, codigo_empresa,
            variacao_unidade_vendida, tipo_qtde_negociada, codigo_indice) VALUES
  (17901, 17901, 'Varejo Planalto', 'UN', 0, 179, 0, 'I', NULL),
  (17902, 17902, 'Atacado Litoral', 'UN', 0, 179, 0, 'I', NULL),
  (17903, 17903, 'Atacado Especial', 'UN', 0, 179, 1, 'P', NULL),
  (17904, 17904, 'Agente Planalto', 'UN', 0, 179, 0, 'I', NULL),
  (17905, 17905, 'Agente Litoral A', 'UN', 0, 179, 0, 'I', NULL),
  (17906, 17906, 'Agente Litoral B', 'UN', 0, 179, 0, 'I', NULL),
  (17907, 17907, 'Seção Açougue', 'UN', 0, 179, 0, 'I', NULL),
  (17908, 17908, 'Exportação Dólar', 'UN', 0, 1791, 0, 'I', 17901);
INSERT INTO kaldo_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao) VALUES
  (17901, 17901, 0), (17902, 17902, 0), (17902, 17903, 1), (17906, 17901, 1), (17907, 17901, 1), (17908, 17901, 1);
INSERT INTO kaldo_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES
  (17904, 17911), (17905, 17912), (17906, 17912), (17908, 17911);
INSERT INTO kaldo_ven.secao_comercial (id_secao_comercial, descricao) VALUES (17901, 'Açougue'), (17902, 'Padaria');
INSERT INTO kaldo_ven.secao_comercial_cliente (id_secao_comercial, codigo_cliente, sequencial_tabela_preco) VALUES
  (17901, 17905, 17907), (17902, 17905, 17901);

-- Conditions of the situation: three, "17928" the principal.
INSERT INTO kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES
  (17901, '17900', 'À vista'), (17902, '17914', '14 dias'), (17903, '17928', '28 dias');
INSERT INTO kaldo_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, quantidade_dias, percentual)
VALUES (17901, 17901, 0, 100), (17902, 17902, 14, 100), (17903, 17903, 28, 100);
INSERT INTO kaldo_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento, principal) VALUES
  (17901, 17901, 0), (17901, 17902, 0), (17901, 17903, 1);
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, valida_minimo_parcelas, valor_minimo_parcela) VALUES
  (17901, 'Boleto 179', 'CO', 1, 150), (17902, 'Depósito 179', 'DE', 0, 0);
INSERT INTO kaldo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca, padrao) VALUES
  (17901, 17901, 0), (17902, 17901, 0), (17902, 17902, 1);
INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca) VALUES (17911, 17902), (17912, 17901);

-- Categories: sale (the agents' default), remittance ("conta e ordem"), reserved number (company 1791).
INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permissao_empresa, categoria_default,
            gerar_nota_remessa, utiliza_numeracao_nf_reservada, necessita_aprovacao) VALUES
  (17901, 'Venda Mercado Interno', 1, 0, 1, 0, 0, 'N'),
  (17902, 'Venda Conta e Ordem', 1, 0, 0, 1, 0, 'N'),
  (17903, 'Exportação Numeração Reservada', 1, 1, 0, 0, 1, 'S');
INSERT INTO kaldo_ven.categoria_pedido_empresa (sequencial_categoria_pedido, codigo_empresa) VALUES (17903, 1791);
INSERT INTO kaldo_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante, "DEFAULT") VALUES
  (17901, 17911, 1), (17902, 17911, 0), (17903, 17911, 0), (17901, 17912, 1), (17901, 17913, 1), (17901, 17914, 1);
INSERT INTO kaldo_ven.categoria_pedido_cliente (sequencial_categoria_pedido, codigo_cliente, "DEFAULT") VALUES
  (17901, 17901, 1), (17902, 17901, 0);
INSERT INTO kaldo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, motivo, tipo, usuario, tipo_motivo)
VALUES (17901, 17908, LOCALTIMESTAMP(0), 'Inativo na SEFAZ', 'B', 'KALDO_DEMO', 7);

-- Company 1790: one team of the demo user with a supervisor ("S") and a seller ("V"), each an employee.
INSERT INTO kaldo_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (17901, 1790, 'Equipe Serra')
  ON CONFLICT (id_equipe_venda) DO NOTHING;
INSERT INTO kaldo_ven.equipe_venda_usuario (id_equipe_venda, username) VALUES
  (17901, 'KALDO_DEMO'), (17901, 'SUPERVISOR179'), (17901, 'VENDEDOR179');
INSERT INTO kaldo_ven.equipe_venda_membro (id_equipe_venda, codigo_representante) VALUES (17901, 17913), (17901, 17914);
INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, id_entidade, visualizar_pedidos) VALUES
  ('SUPERVISOR179', 17913, 17913, 1), ('VENDEDOR179', 17914, 17914, 0)
  ON CONFLICT DO NOTHING;
