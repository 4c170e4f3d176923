-- Demo data of load-list building from sales orders (company 29, keys
-- 29500-29999): closed orders of two sales teams and two regions, a carcass
-- buyer (marchant) whose representative is the customer's own entity, team
-- and region users, an order already taken by a routing system, and minimum
-- order values per representative. Dates follow the day the demo is built.

DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 29500 AND 29999;
DELETE FROM kaldo_ven.pedido_integracao WHERE sequencial_pedido BETWEEN 29500 AND 29999;
DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 29500 AND 29999;
DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio BETWEEN 29500 AND 29999;

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade)
VALUES (29, 'Frigorífico Demonstração Montagem de Cargas', 'FRIG')
ON CONFLICT (codigo_empresa) DO NOTHING;
DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 29;
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_ordem_carregamento, filtro_digitacao_pedido,
            utiliza_ordem_entrega, valida_cliente_dev_romaneio, validar_tipo_frete_romaneio, frete_padrao,
            layout_exportacao_dados)
VALUES (29, 0, 'E', 1, 0, 0, '9', 2);

INSERT INTO kaldo_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao)
VALUES (29501, 501, 'Equipe Capital'), (29502, 502, 'Equipe Interior')
ON CONFLICT (id_equipe_venda) DO NOTHING;
DELETE FROM kaldo_ven.equipe_venda_usuario WHERE id_equipe_venda BETWEEN 29500 AND 29999;
INSERT INTO kaldo_ven.equipe_venda_usuario (id_equipe_venda, username)
VALUES (29501, 'KALDO_DEMO'), (29502, 'KALDO_DEMO'), (29502, 'GERENTE_DEMO');
INSERT INTO kaldo_fin.regiao_venda (sequencial_regiao_venda, nome)
VALUES (29501, 'Região Metropolitana'), (29502, 'Região Norte')
ON CONFLICT (sequencial_regiao_venda) DO NOTHING;
DELETE FROM kaldo_fin.regiao_usuario WHERE sequencial_regiao_venda BETWEEN 29500 AND 29999;
INSERT INTO kaldo_fin.regiao_usuario (sequencial_regiao_venda, usuario)
VALUES (29501, 'KALDO_DEMO'), (29502, 'GERENTE_DEMO');

INSERT INTO kaldo_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (29501, 'Ativo')
ON CONFLICT (sequencial_situacao_cliente) DO NOTHING;
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, fantasia, cpf_cnpj, endereco, numero, bairro, cidade)
VALUES (29501, 1, 'Supermercado Cuiabano Ltda', 'Cuiabano', '29.501.000/0001-01', 'Av. Fernando Corrêa', '1200', 'Coxipó', 'Cuiabá'),
       (29502, 1, 'Açougue Várzea Ltda', 'Açougue Várzea', '29.502.000/0001-02', 'Rua Couto Magalhães', '88', 'Centro', 'Várzea Grande'),
       (29503, 1, 'Mercado Chapada ME', 'Mercado Chapada', '29.503.000/0001-03', 'Rua Quinco Caldas', '15', 'Centro', 'Chapada dos Guimarães'),
       (29504, 1, 'Casa de Carnes Sinop Ltda', 'Carnes Sinop', '29.504.000/0001-04', 'Av. das Embaúbas', '450', 'Setor Comercial', 'Sinop'),
       (29505, 1, 'José Marchant Carnes', 'Marchant José', '295.050.000-05', 'Rodovia MT-251', 's/n', 'Zona Rural', 'Cuiabá'),
       (29510, 1, 'Carlos Representante', 'Carlos', '295.100.000-10', 'Rua A', '1', 'Centro', 'Cuiabá')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, sequencial_situacao_cliente)
SELECT id_entidade, id_entidade, nome, 29501 FROM kaldo_ven.entidade WHERE id_entidade BETWEEN 29501 AND 29505
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO kaldo_fin.tipo_comissao (id_tipo_comissao, composicao)
VALUES (29501, 'S'), (29502, 'R'), (29503, 'O')
ON CONFLICT (id_tipo_comissao) DO NOTHING;
-- 29502 is the marchant: commission "R" and the entity of customer 29505.
INSERT INTO kaldo_fin.representante (codigo_representante, razao_social, id_entidade, id_tipo_comissao)
VALUES (29501, 'Carlos Representante', 29510, 29501), (29502, 'José Marchant Carnes', 29505, 29502),
       (29503, 'Representação Sobre Preço', 29510, 29503)
ON CONFLICT (codigo_representante) DO NOTHING;
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo)
VALUES (29501, 'Boleto Bancário', 'BO'), (29502, 'Carteira', 'CA')
ON CONFLICT (id_especie_cobranca) DO NOTHING;
-- Minimum order values: 29501 asks 300,00 on boleto; customer 29503 has a single charge species.
DELETE FROM kaldo_fin.especie_cobranca_repres WHERE codigo_representante BETWEEN 29500 AND 29999;
INSERT INTO kaldo_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo)
VALUES (29501, 29501, 300), (29501, 29502, 0), (29502, 29501, 0), (29503, 29501, 1000);
DELETE FROM kaldo_fin.especie_cobranca_cliente WHERE codigo_cliente BETWEEN 29500 AND 29999;
INSERT INTO kaldo_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca) VALUES (29503, 29501);

INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao)
VALUES (29501, 501, 'Tabela Atacado') ON CONFLICT (sequencial_tabela_preco) DO NOTHING;
INSERT INTO kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, descricao, codigo_condicao_pagamento)
VALUES (29501, '28 dias', 28) ON CONFLICT (sequencial_condicao_pagamento) DO NOTHING;
INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, codigo_objeto_custo, consulta_sit_cliente_sefaz)
VALUES (29501, 'Venda Mercado Interno', NULL, 0), (29502, 'Venda Exportação Indireta', 2950, 0)
ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;
INSERT INTO kaldo_ven.produto (sequencial_produto, descricao, peso_bruto, peso_liquido, unidade, codigo_unidade_medida)
VALUES (29501, 'Dianteiro Bovino Resfriado', 1, 1, 'KG', 'KG'), (29502, 'Picanha Bovina Embalada', 1.2, 1, 'UN', 'UN')
ON CONFLICT (sequencial_produto) DO NOTHING;

-- Orders: key, customer, representative, team, region, days back, charge species, category, quantity, price.
CREATE FUNCTION pg_temp.ped29(p numeric, cli numeric, rep numeric, eqp numeric, reg numeric, dias int,
                              esp numeric, cat numeric, qtd numeric, preco numeric) RETURNS void LANGUAGE sql AS $$
  INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
              data_emissao, data_entrega, situacao, fechado, id_equipe_venda, sequencial_regiao_venda,
              sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_categoria_pedido, id_especie_cobranca,
              codigo_modalidade_frete, tipo_frete, usuario_digitacao, ordem_carregamento)
  VALUES (p, p - 29000, 29, cli, rep, date_trunc('day', LOCALTIMESTAMP(0)) - dias * interval '1 day',
          date_trunc('day', LOCALTIMESTAMP(0)) + interval '2 days', 'A', 1, eqp, reg, 29501, 29501, cat, esp,
          CASE WHEN p % 2 = 0 THEN 0 ELSE 1 END, CASE WHEN p % 2 = 0 THEN 'C' ELSE 'F' END, 'KALDO_DEMO', 0);
  INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
              quantidade_und_pedido, valor_unitario, tipo_unidade_medida)
  VALUES (p, p, CASE WHEN p % 3 = 0 THEN 29502 ELSE 29501 END, qtd, qtd, preco, 'P');
$$;
SELECT pg_temp.ped29(29501, 29501, 29501, 29501, 29501, 0, 29501, 29501, 1200, 18.90);
SELECT pg_temp.ped29(29502, 29502, 29501, 29501, 29501, 0, 29501, 29501, 450, 21.50);
SELECT pg_temp.ped29(29503, 29503, 29503, 29501, 29501, 0, 29501, 29501, 20, 19.00);   -- below its minimum, one species
SELECT pg_temp.ped29(29504, 29504, 29501, 29502, 29502, 1, 29501, 29501, 800, 17.80);
SELECT pg_temp.ped29(29505, 29501, 29501, 29502, 29502, 1, 29502, 29502, 300, 22.00);
SELECT pg_temp.ped29(29506, 29502, 29501, 29501, 29501, 2, 29501, 29501, 10, 20.00);   -- below the minimum: not listed
SELECT pg_temp.ped29(29507, 29505, 29502, 29501, 29501, 0, 29501, 29501, 2500, 16.40); -- the marchant's own order
SELECT pg_temp.ped29(29508, 29504, 29501, 29502, 29502, 0, 29501, 29501, 650, 18.10);

-- A load list of the demo user not yet sent, with one order taken by the routing system.
INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, usuario_visto, expedido,
            sequencial_regiao_venda, codigo_modalidade_frete)
VALUES (29501, 29, LOCALTIMESTAMP(0), date_trunc('day', LOCALTIMESTAMP(0)), 'KALDO_DEMO', 0, 29502, 1);
UPDATE kaldo_ven.pedido SET sequencial_romaneio = 29501, ordem_carregamento = 1 WHERE sequencial_pedido = 29508;
INSERT INTO kaldo_ven.pedido_integracao (sequencial_pedido, situacao_integracao) VALUES (29508, 'E');

UPDATE kaldo_rh.funcionario SET permite_gerar_rom_tela_pedido = 1, alterar_pedidos = 1, permite_alterar_rom_integrado = 0
 WHERE username = 'KALDO_DEMO';
