-- Demo data of expedition and load-list editing: approved orders with items
-- shipped in bulk ('B'), some expedited, one item of another mode; a carcass
-- buyer's order; an overdue, a blocked and a natural-person customer; order
-- categories with and without the registry check; carriers (one under the
-- company's own CNPJ in other punctuation, one inactive); vehicles with full,
-- driver-only and no crew (one inactive); employees with and without rights.
-- Keys 23000-23999. Dates follow the day the demo database is built.

INSERT INTO kaldo_mat.estado (uf, nome)
SELECT u, u FROM unnest(ARRAY['AC','AL','AP','AM','BA','CE','DF','ES','GO','MA','MT','MS','MG','PA','PB','PR','PE',
                              'PI','RJ','RN','RS','RO','RR','SC','SP','SE','TO']) u
ON CONFLICT (uf) DO NOTHING;

INSERT INTO kaldo_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao)
VALUES (0, 'Contratação do Frete por conta do Remetente (CIF)'),
       (1, 'Contratação do Frete por conta do Destinatário (FOB)'),
       (2, 'Contratação do Frete por conta de Terceiros'),
       (3, 'Transporte Próprio por conta do Remetente'),
       (4, 'Transporte Próprio por conta do Destinatário'),
       (9, 'Sem Ocorrência de Transporte')
ON CONFLICT (codigo_modalidade_frete) DO NOTHING;

UPDATE kaldo_fis.empresa SET cgc = cnpj WHERE cgc IS NULL;

-- Company parameters of the load-list editor: company 1 checks overdue
-- customers and mixed modalities and keeps the loading order; company 2
-- reverses it for delivery.
UPDATE kaldo_ven.parametros SET valida_cliente_dev_romaneio = 1, utiliza_ordem_entrega = 0,
       validar_tipo_frete_romaneio = 1, frete_padrao = 9 WHERE codigo_empresa = 1;
UPDATE kaldo_ven.parametros SET valida_cliente_dev_romaneio = 0, utiliza_ordem_entrega = 1,
       validar_tipo_frete_romaneio = 0, frete_padrao = 0 WHERE codigo_empresa = 2;

-- Entities: active ones, and 23009 inactive.
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome)
VALUES (101, 1, 'Supermercado Bom Preço Ltda'), (102, 1, 'Açougue Boi Gordo ME'),
       (103, 1, 'Casa de Carnes Pantanal Ltda'), (104, 1, 'Fazenda Santa Helena'),
       (23001, 1, 'Transportes Rápido Sul Ltda'), (23002, 1, 'Logística Cerrado Ltda'),
       (23003, 1, 'Frigorífico Demonstração Ltda'), (23004, 1, 'Transportes Chapada Frios Ltda'),
       (23005, 1, 'João Batista da Silva'), (23006, 1, 'Pedro Henrique Alves'), (23007, 1, 'Marcos Vinícius Rocha'),
       (23008, 1, 'Antônio Carlos Souza'), (23009, 0, 'Transportes Pantaneira Ltda (inativa)'),
       (23010, 0, 'Luiz Fernando Prado (inativo)')
ON CONFLICT (id_entidade) DO NOTHING;

UPDATE kaldo_ven.transportadora SET id_entidade = 23001, cgc = cnpj WHERE sequencial_transportadora = 1;
UPDATE kaldo_ven.transportadora SET id_entidade = 23002, cgc = cnpj WHERE sequencial_transportadora = 2;
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, cnpj, cgc, cidade, uf,
            gerar_conhecimento_transporte, gera_mdfe_automatico, id_entidade)
VALUES (23001, 'Frigorífico Demonstração Ltda (frota própria)', '11222333000181', '11222333000181', 'Cuiabá', 'MT', 1, 0,
        23003),
       (23002, 'Transportes Chapada Frios Ltda', '45.678.901/0001-23', '45.678.901/0001-23', 'Chapada dos Guimarães',
        'MT', 1, 1, 23004),
       (23003, 'Transportes Pantaneira Ltda', '56.789.012/0001-34', '56.789.012/0001-34', 'Poconé', 'MT', 0, 0, 23009);

-- Drivers and deliverers; the demo user may change orders, the supervisor may
-- also include overdue customers and release unconsulted ones.
UPDATE kaldo_rh.funcionario SET alterar_pedidos = 1, visualizar_pedidos = 1, libera_pedido_sem_sintegra = 0
 WHERE username = 'KALDO_DEMO';
UPDATE kaldo_rh.funcionario SET id_entidade = 23005 WHERE username = 'MOTORISTA_DEMO';
INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, nome, cpf, id_entidade, permite_cliente_dev_romaneio,
            libera_pedido_sem_sintegra, alterar_pedidos)
VALUES ('ENTREGADOR_DEMO', 23001, 'Pedro Henrique Alves', '234.567.890-12', 23006, 0, 0, 0),
       ('MOTORISTA2_DEMO', 23002, 'Marcos Vinícius Rocha', '345.678.901-23', 23007, 0, 0, 0),
       ('ENTREGADOR2_DEMO', 23003, 'Antônio Carlos Souza', '456.789.012-34', 23008, 0, 0, 0),
       ('INATIVO_DEMO', 23004, 'Luiz Fernando Prado', '567.890.123-45', 23010, 0, 0, 0),
       ('KALDO_SUPERVISOR', 23005, 'Supervisora de Expedição', '678.901.234-56', NULL, 1, 1, 1);

-- Vehicles: 23001 with driver and deliverer, 23002 with a driver only,
-- 23003 without crew, 23004 inactive.
INSERT INTO kaldo_fro.equipamento (codigo_equipamento, descricao, numero_placa, placa_carreta, uf_placa,
            capacidade_carga, ativo_inativo, condicao)
VALUES (23001, 'Scania R440 baú frigorífico', 'QBA-1D23', NULL, 'MT', 28000, 'A', 'P'),
       (23002, 'Volvo FH 460 frigorífico', 'RTF-4G56', 'RTF-9Z99', 'GO', 32000, 'A', 'T'),
       (23003, 'Mercedes Accelo 1016 baú', 'MNO-7P89', NULL, 'MS', 6000, 'A', 'P'),
       (23004, 'Ford Cargo 1119 (baixado)', 'OLD-0A00', NULL, 'MT', 8000, 'I', 'P');
INSERT INTO kaldo_ven.parametro_equipamento (codigo_equipamento, codigo_motorista, codigo_entregador)
VALUES (23001, 10, 23001), (23002, 23002, NULL);

-- Categories: the main path asks no registry; 23001 asks it (billing and delivery).
UPDATE kaldo_ven.categoria_pedido SET descricao = 'Venda Mercado Interno', consulta_sit_cliente_sefaz = 0,
       gerar_nota_remessa = 0, codigo_objeto_custo = 23100 WHERE sequencial_categoria_pedido = 1;
INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, ativa, descricao, consulta_sit_cliente_sefaz,
            gerar_nota_remessa, codigo_objeto_custo, obriga_conferencia_pesagem, codigo_modelo)
VALUES (23001, 1, 'Venda com Consulta Sefaz', 1, 1, 23101, 0, '55');

UPDATE kaldo_fin.representante SET razao_social = 'Açougue Boi Gordo ME' WHERE codigo_representante = 1;
UPDATE kaldo_fin.representante SET razao_social = 'Representações Centro-Oeste Ltda' WHERE codigo_representante = 2;
UPDATE kaldo_ven.produto SET peso_liquido = 20 WHERE sequencial_produto = 2;
UPDATE kaldo_ven.produto SET peso_liquido = 60 WHERE sequencial_produto = 3;

-- Customers as the registry check reads them; an overdue one, a blocked one
-- and a natural person.
UPDATE kaldo_fin.cliente SET cgc = cnpj, tipo_pessoa = 'J', nome_fantazia = nome_fantasia, numero = '100',
       bairro = 'Centro' WHERE codigo_cliente BETWEEN 1 AND 4;
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantasia, nome_fantazia, cnpj, cgc,
            tipo_pessoa, inscricao_estadual, endereco, numero, bairro, cidade, uf)
VALUES (23001, 101, 'Mercearia Devedora Ltda', 'Devedora', 'Devedora', '12.121.212/0001-12', '12.121.212/0001-12', 'J',
        '171.717.171', 'Rua das Dívidas', '12', 'Porto', 'Cuiabá', 'MT'),
       (23002, 103, 'Empório Bloqueado Ltda', 'Bloqueado', 'Bloqueado', '13.131.313/0001-13', '13.131.313/0001-13', 'J',
        '181.818.181', 'Avenida Parada', '99', 'Boa Esperança', 'Cuiabá', 'MT'),
       (23003, 104, 'Maria Aparecida dos Santos', 'Dona Maria', 'Dona Maria', '123.456.789-09', '123.456.789-09', 'F',
        NULL, 'Rua Cuiabá', '7', 'Jardim Itália', 'Várzea Grande', 'MT');

INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo) VALUES (23001, 'CO'), (23002, 'CA'),
       (23003, 'DI');
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, id_especie_cobranca, codigo_cliente,
            codigo_empresa_local, numero_titulo, data_vencimento, data_baixa, valor)
VALUES (23001, 23001, 23001, 1, '23001/1', date_trunc('day', LOCALTIMESTAMP(0)) - interval '12 days', NULL, 1540.5),
       (23002, 23001, 23001, 1, '23001/2', date_trunc('day', LOCALTIMESTAMP(0)) + interval '20 days', NULL, 1540.5);
INSERT INTO kaldo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, motivo, tipo, usuario,
            tipo_motivo)
VALUES (23001, 23002, date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 'Cheque devolvido', 'B', 'KALDO_DEMO', 1);
SELECT setval('kaldo_fin.sq_historico_bloqueio_cliente', 24000);
SELECT setval('kaldo_fin.sq_ocorrencia_cliente', 24000);
-- New load lists of the editor are numbered from here on.
SELECT setval('kaldo_ven.sq_romaneio', GREATEST(23500, (SELECT last_value FROM kaldo_ven.sq_romaneio)));

-- @pedidos: the orders and the load list below are rebuilt by the screen tests.

CREATE FUNCTION pg_temp.pedido23(ped int, empresa int, cliente int, situacao text, expedido int,
                                 modalidade int DEFAULT 0, categoria int DEFAULT 1, representante int DEFAULT 2,
                                 romaneio int DEFAULT NULL, remessa int DEFAULT NULL) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
              codigo_cliente_remessa, situacao, tipo_cobranca, reentrega, sequencial_categoria_pedido,
              codigo_representante, sequencial_tabela_preco, data_emissao, data_entrega, expedido, valor_total,
              codigo_modalidade_frete, sequencial_regiao_venda, codigo_equipe_venda, ordem_carregamento)
  VALUES (ped, 60000 + ped, romaneio, empresa, cliente, remessa, situacao, 'CO', 0, categoria, representante, 1,
          date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', date_trunc('day', LOCALTIMESTAMP(0)) + interval '2 days',
          expedido, 9850.75, modalidade, 1, 1, CASE WHEN romaneio IS NULL THEN 0 ELSE ped % 10 END);
  -- A bulk carcass item and a boxed cut: both shipped in bulk.
  INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade_faturar,
              modo_embarque, expedido, quantidade_und_pedido, quantidade_peso_pedido, quantidade_expedido,
              quantidade_peso)
  VALUES (ped * 10 + 1, ped, 1, 1200, 'B', expedido, 1200, 1200, CASE WHEN expedido = 1 THEN 1180 END,
          CASE WHEN expedido = 1 THEN 1180.5 END),
         (ped * 10 + 2, ped, 2, 40, 'B', expedido, 40, 800, CASE WHEN expedido = 1 THEN 40 END,
          CASE WHEN expedido = 1 THEN 802.25 END);
$$;

-- To expedite: two bulk items and one of another shipping mode the grid does not show.
SELECT pg_temp.pedido23(23001, 1, 1, 'A', 0);
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade_faturar,
            modo_embarque, expedido, quantidade_und_pedido, quantidade_peso_pedido)
VALUES (230013, 23001, 3, 10, 'C', 0, 10, 600);
-- One bulk item still open.
SELECT pg_temp.pedido23(23011, 1, 2, 'A', 0);
UPDATE kaldo_ven.item_pedido SET expedido = 1, quantidade_expedido = 1200, quantidade_peso = 1200
 WHERE sequencial_item_pedido = 230111;
-- Expedited, ready for a load list.
SELECT pg_temp.pedido23(23002, 1, 1, 'A', 1);
SELECT pg_temp.pedido23(23003, 1, 3, 'A', 1);
SELECT pg_temp.pedido23(23004, 1, 4, 'A', 1, modalidade => 1);
-- A carcass buyer's order: its agent is the customer's own entity.
SELECT pg_temp.pedido23(23005, 1, 2, 'A', 1, representante => 1);
-- The overdue, the blocked and the natural-person customers.
SELECT pg_temp.pedido23(23006, 1, 23001, 'A', 1);
SELECT pg_temp.pedido23(23007, 1, 23002, 'A', 1, categoria => 23001);
SELECT pg_temp.pedido23(23008, 1, 23003, 'A', 1, categoria => 23001, remessa => 3);
-- Invoiced, not approved, another company's.
SELECT pg_temp.pedido23(23009, 1, 1, 'F', 1);
SELECT pg_temp.pedido23(23010, 1, 1, 'D', 1);
SELECT pg_temp.pedido23(23012, 2, 4, 'A', 1);

-- A load list not yet invoiced, waiting for its plate and seal.
INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, transbordo_carga,
            codigo_modalidade_frete, expedido, usuario_visto, observacoes, codigo_objeto_custo)
VALUES (23001, 1, date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days' + interval '9 hours',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '4 days', 'A', 0, 0, 1, 'KALDO_DEMO',
        'Rota Baixada Cuiabana', 23100);
SELECT pg_temp.pedido23(23020, 1, 1, 'A', 1, romaneio => 23001);
SELECT pg_temp.pedido23(23021, 1, 3, 'A', 1, romaneio => 23001);
