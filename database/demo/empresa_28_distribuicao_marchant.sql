-- Demo data of the carcass buyers' notes and of the load-list actions,
-- company 28 ("FRIG"): a carcass-buyer agent (marchant) whose customers are
-- the buyers, one of them blocked; the agent's load list 28001 with plain,
-- composite (children's pieces) and substitute products and their pieces;
-- 28002 with two orders; authorised load lists 28118, 28120 and 28125 of one
-- truck to group, and 28130 on the same plate with another vehicle. The
-- company's DISTRIBUICAO_MARCHANT is 'N' (note generation); 'A' and 'M'
-- open the distribution screens. Keys 28000-28999; the file can be run
-- again.

DELETE FROM kaldo_ven.distribuicao_marchant_item WHERE id_distribuicao_marchant IN
  (SELECT id_distribuicao_marchant FROM kaldo_ven.distribuicao_marchant WHERE sequencial_pedido BETWEEN 28000 AND 28999);
DELETE FROM kaldo_ven.distribuicao_marchant WHERE sequencial_pedido BETWEEN 28000 AND 28999;
DELETE FROM kaldo_fin.especie_cobranca WHERE id_especie_cobranca IN (28001, 28002);
DELETE FROM kaldo_fin.condicao_situacao WHERE sequencial_situacao_cliente BETWEEN 28000 AND 28999;
DELETE FROM kaldo_ven.condicao_pagamento WHERE sequencial_condicao_pagamento BETWEEN 28000 AND 28999;
DELETE FROM kaldo_ven.item_pedido_lote WHERE id_item_pedido_lote BETWEEN 28000 AND 28999;
DELETE FROM kaldo_ven.item_saida_produto WHERE sequencial_nota_saida IN
  (SELECT sequencial_nota_saida FROM kaldo_mat.nota_saida WHERE codigo_empresa = 28);
DELETE FROM kaldo_mat.nota_saida WHERE codigo_empresa = 28;
DELETE FROM kaldo_ven.item_pedido WHERE sequencial_pedido BETWEEN 28000 AND 28999;
DELETE FROM kaldo_ven.pedido WHERE sequencial_pedido BETWEEN 28000 AND 28999;
DELETE FROM kaldo_ven.romaneio WHERE sequencial_romaneio BETWEEN 28000 AND 28999;
DELETE FROM kaldo_ven.composicao WHERE sequencial_produto BETWEEN 28000 AND 28999;
DELETE FROM kaldo_ven.grupo_produto WHERE sequencial_produto BETWEEN 28000 AND 28999;
DELETE FROM kaldo_ven.item_preco WHERE sequencial_tabela_preco = 28001;
DELETE FROM kaldo_ven.produto WHERE sequencial_produto BETWEEN 28000 AND 28999;
DELETE FROM kaldo_mat.material WHERE codigo_material BETWEEN 28000 AND 28999;
DELETE FROM kaldo_ven.item_grupo_icms WHERE sequencial_item_grupo_icms BETWEEN 28000 AND 28999;
DELETE FROM kaldo_fin.historico_bloqueio_cliente WHERE id_historico_bloqueio BETWEEN 28000 AND 28999;
DELETE FROM kaldo_fin.anexo_cliente WHERE id_anexo_cliente BETWEEN 28000 AND 28999;
DELETE FROM kaldo_fin.cliente_representante WHERE codigo_representante BETWEEN 28000 AND 28999;
DELETE FROM kaldo_ven.entidade WHERE id_entidade BETWEEN 28000 AND 28999;
DELETE FROM kaldo_fin.cliente WHERE codigo_cliente BETWEEN 28000 AND 28999;
DELETE FROM kaldo_fin.representante WHERE codigo_representante BETWEEN 28000 AND 28999;
DELETE FROM kaldo_fin.representante WHERE codigo_representante BETWEEN 28000 AND 28999;
DELETE FROM kaldo_ven.categoria_pedido WHERE sequencial_categoria_pedido BETWEEN 28000 AND 28999;
DELETE FROM kaldo_ven.transportadora WHERE sequencial_transportadora BETWEEN 28000 AND 28999;
DELETE FROM kaldo_fro.equipamento WHERE codigo_equipamento BETWEEN 28000 AND 28999;
DELETE FROM kaldo_mat.contador_numero_nfe WHERE codigo_empresa = 28;
DELETE FROM kaldo_ven.parametros WHERE codigo_empresa = 28;
DELETE FROM kaldo_fis.empresa WHERE codigo_empresa = 28;

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais, cnpj, cgc, uf, cidade,
            identificacao_ambiente_nfe)
VALUES (28, 'Frigorífico Demonstração Filial Marchant Ltda', 'FRIG', 55, '28.282.828/0001-28', '28.282.828/0001-28',
        'MT', 'Cuiabá', 2);
INSERT INTO kaldo_ven.parametros (codigo_empresa, distribuicao_marchant, pesquisa_automatica_romaneio,
            ativar_controle_dt_faturamento, tipo_nome_cliente, ativar_integracao_multi_cte,
            utiliza_monitoramento_viagem, layout_integracao, utiliza_nfe, identificacao_ambiente_nfe,
            consulta_sintegra_marchant, serie, especie)
VALUES (28, 'N', 0, 0, 'R', 1, 1, 'T', 0, 2, 0, '1', 'NF-e');
INSERT INTO kaldo_mat.contador_numero_nfe (codigo_empresa, tipo, ultimo_numero) VALUES (28, 'NS', 28000);

INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, cnpj, cidade, uf, id_entidade)
VALUES (28001, 'Transportes Cuiabá Ltda', '28.555.666/0001-77', 'Cuiabá', 'MT', 28030);
INSERT INTO kaldo_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, capacidade_carga,
            ativo_inativo, condicao)
VALUES (28001, 'Carreta frigorífica Scania', 'CBA-2A18', 'MT', 30000, 'A', 'P'),
       (28002, 'Truck baú Volvo', 'CBA-2A18', 'MT', 14000, 'A', 'T');

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_doc_sem_validade_fiscal, especie, serie)
VALUES (28001, 'Venda Marchant', 0, 'NFe', '3'), (28002, 'Venda sem validade fiscal', 1, 'PD', '9');

-- The agent is a customer of its own (the entity of its representative row).
INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, id_tipo_comissao, razao_social)
VALUES (28001, 28001, 1, 'Marchante Pantanal Carnes');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantasia, nome_fantazia, cnpj, cidade, uf)
VALUES (28001, 28001, 'Marchante Pantanal Carnes Ltda', 'Marchante Pantanal', 'Marchante Pantanal',
        '28.100.000/0001-01', 'Cuiabá', 'MT'),
       (28011, 28011, 'Açougue São Benedito ME', 'São Benedito', 'São Benedito', '28.111.000/0001-11', 'Cuiabá', 'MT'),
       (28012, 28012, 'Casa de Carnes Coxipó Ltda', 'Carnes Coxipó', 'Carnes Coxipó', '28.112.000/0001-12',
        'Cuiabá', 'MT'),
       (28013, 28013, 'Mercearia Bandeirantes ME', 'Bandeirantes', 'Bandeirantes', '28.113.000/0001-13',
        'Várzea Grande', 'MT'),
       (28021, 28021, 'Supermercado Araés Ltda', 'Araés', 'Araés', '28.121.000/0001-21', 'Cuiabá', 'MT');
-- Payment conditions; the buyers' situation allows 30 days and cash, not 60 days.
INSERT INTO kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
VALUES (28001, '30', '30 dias'), (28002, 'AV', 'À vista'), (28003, '60', '60 dias');
UPDATE kaldo_fin.cliente SET sequencial_situacao_cliente = 28001 WHERE codigo_cliente IN (28011, 28012, 28013);
INSERT INTO kaldo_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento)
VALUES (28001, 28001), (28001, 28002);
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome) VALUES (28030, 1, 'Transportes Cuiabá Ltda');
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, codigo_entidade, fantasia, nome, cpf_cnpj, uf)
SELECT c.id_entidade, 1, c.codigo_cliente, c.nome_fantasia, c.razao_social, c.cnpj, c.uf
  FROM kaldo_fin.cliente c WHERE c.codigo_cliente BETWEEN 28000 AND 28999;
INSERT INTO kaldo_fin.cliente_representante (codigo_cliente, codigo_representante)
VALUES (28001, 28001), (28011, 28001), (28012, 28001), (28013, 28001);
-- Collection kinds: a portfolio one ('CO') without its account by kind, and a duplicata one.
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo, descricao)
VALUES (28001, 'CO', 'Carteira sem conta'), (28002, 'CA', 'Duplicata');
-- Bandeirantes: released and blocked on the same day, the block last.
INSERT INTO kaldo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, motivo, tipo)
VALUES (28001, 28013, date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 'Liberado', 'L'),
       (28003, 28013, date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 'Títulos em atraso', 'B'),
       (28002, 28012, date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days', 'Cadastro', 'B'),
       (28004, 28012, date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 'Regularizado', 'L');

-- Quarters, a composite carcass of both, a cut sold under its substitute.
INSERT INTO kaldo_mat.material (codigo_material) VALUES (28001), (28002), (28003), (28004), (28005);
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, codigo_produto, descricao, unidade,
            codigo_unidade_medida, especie_volume, marca, peso_bruto, romaneio_composicao, sequencial_grupo_icms)
VALUES (28001, 28001, 2801, 'Quarto traseiro bovino', 'KG', 'KG', 'Gancho', 'Pantanal', 100, 0, 28001),
       (28002, 28002, 2802, 'Quarto dianteiro bovino', 'KG', 'KG', 'Gancho', 'Pantanal', 90, 0, 28001),
       (28003, 28003, 2803, 'Carcaça bovina casada', 'KG', 'KG', 'Gancho', 'Pantanal', 190, 1, 28001),
       (28004, 28004, 2804, 'Costela bovina inteira', 'UN', 'UN', 'Caixa', 'Pantanal', 30, 0, 28001),
       (28005, 28005, 2805, 'Costela bovina serrada', 'UN', 'UN', 'Caixa', 'Pantanal', 28, 0, 28001);
INSERT INTO kaldo_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade)
VALUES (28003, 28001, 1), (28003, 28002, 1);
INSERT INTO kaldo_ven.grupo_produto (sequencial_produto, produto_substituido) VALUES (28004, 28005);
INSERT INTO kaldo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (28001, 28001, 18.5);
INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido,
            destino, codigo_situacao_tributaria, codigo_natureza_operacao)
VALUES (28001, 28001, 28001, 5, '040', 5101);

CREATE OR REPLACE FUNCTION pg_temp.rom28(seq int, placa text DEFAULT 'CBA2A01', veiculo int DEFAULT 28001,
                                         distribuir text DEFAULT NULL) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, transbordo_carga,
              placa_veiculo, uf_placa, numero_lacre, codigo_modalidade_frete, sequencial_transportadora,
              codigo_veiculo, codigo_motorista, valor_frete, expedido, frete, distribuir)
  VALUES (seq, 28, date_trunc('day', LOCALTIMESTAMP(0)) + interval '8 hours',
          date_trunc('day', LOCALTIMESTAMP(0)) + interval '10 hours', 'A', 0, placa, 'MT', concat('L', seq), 0,
          28001, veiculo, 10, 0, 1, 'C', distribuir)
$$;
CREATE OR REPLACE FUNCTION pg_temp.ped28(ped int, rom int, cliente int, situacao text, ordem int,
                                         categoria int DEFAULT 28001) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
              situacao, tipo_cobranca, reentrega, sequencial_categoria_pedido, codigo_representante, despesa_adicional,
              sequencial_tabela_preco, ordem_carregamento, data_emissao, valor_frete)
  VALUES (ped, 80000 + ped, rom, 28, cliente, situacao, 'CA', 0, categoria, 28001, 0, 1, ordem,
          date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 0)
$$;
CREATE OR REPLACE FUNCTION pg_temp.item28(item int, ped int, produto int, qtd numeric, valor numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade_faturar,
              quantidade, quantidade_peso, quantidade_expedido, peso_bruto, valor_unitario, desconto, modo_embarque)
  VALUES (item, ped, produto, qtd, qtd, qtd * 95, qtd, qtd * 100, valor, 0, 'B')
$$;
-- Pieces of an order item: n pieces of a product, each of `peso` kg with 1 kg of packaging.
CREATE OR REPLACE FUNCTION pg_temp.lote28(primeiro int, item int, produto int, n int, peso numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, lote,
              volumes, peso, peso_embalagem, distribuido)
  SELECT primeiro + g, item, produto, concat('P', primeiro + g), 1, peso + g, 1, 0 FROM generate_series(0, n - 1) g
$$;

-- 28001: the agent's order, to be shared out among the buyers (pending: no seal yet).
SELECT pg_temp.rom28(28001, distribuir => 'C');
SELECT pg_temp.ped28(28101, 28001, 28001, 'A', 1);
UPDATE kaldo_ven.pedido SET sequencial_condicao_pagamento = 28001 WHERE sequencial_pedido = 28101;
SELECT pg_temp.item28(28101, 28101, 28001, 4, 17.9);
SELECT pg_temp.item28(28102, 28101, 28003, 2, 16.5);
SELECT pg_temp.item28(28103, 28101, 28004, 2, 45);
SELECT pg_temp.lote28(28001, 28101, 28001, 4, 100);
SELECT pg_temp.lote28(28011, 28102, 28001, 2, 110);
SELECT pg_temp.lote28(28021, 28102, 28002, 2, 90);
SELECT pg_temp.lote28(28031, 28103, 28005, 2, 28);

-- 28002: two orders of the agent.
SELECT pg_temp.rom28(28002, placa => 'CBA2A02', distribuir => 'C');
SELECT pg_temp.ped28(28201, 28002, 28001, 'A', 1);
SELECT pg_temp.ped28(28202, 28002, 28001, 'A', 2);
UPDATE kaldo_ven.romaneio SET numero_lacre = NULL WHERE sequencial_romaneio IN (28001, 28002);
SELECT pg_temp.item28(28201, 28201, 28001, 2, 17.9);
SELECT pg_temp.item28(28202, 28202, 28002, 2, 15.9);
SELECT pg_temp.lote28(28101, 28201, 28001, 2, 100);
SELECT pg_temp.lote28(28111, 28202, 28002, 2, 90);

-- Authorised load lists of one truck, to be grouped into the lowest.
CREATE OR REPLACE FUNCTION pg_temp.autorizado28(rom int, ped int, ordem int, empresa_ped int DEFAULT 28,
                                                situacao text DEFAULT 'F') RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pg_temp.ped28(ped, rom, 28021, situacao, ordem);
  UPDATE kaldo_ven.pedido SET codigo_empresa = empresa_ped WHERE sequencial_pedido = ped;
  PERFORM pg_temp.item28(ped, ped, 28001, 1, 17.9);
  INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio, codigo_empresa, codigo_cliente,
              sequencial_pedido, numero_nota, nota_saida, especie, serie, origem, situacao, data_saida, valor_total)
  VALUES (ped, rom, 28, 28021, ped, ped, ped, 'NF', '1', 'A', 'I', date_trunc('day', LOCALTIMESTAMP(0)), 17.9);
END $$;
SELECT pg_temp.rom28(28118, 'CBA2A18');
SELECT pg_temp.rom28(28120, 'CBA2A18');
SELECT pg_temp.rom28(28125, 'CBA2A18');
SELECT pg_temp.rom28(28130, 'CBA2A18', 28002);
SELECT pg_temp.autorizado28(28118, 28181, 1);
SELECT pg_temp.autorizado28(28118, 28182, 2);
SELECT pg_temp.autorizado28(28120, 28221, 2);
SELECT pg_temp.autorizado28(28120, 28222, 1);
SELECT pg_temp.autorizado28(28125, 28251, 1);
SELECT pg_temp.autorizado28(28125, 28252, 2, 24);
SELECT pg_temp.autorizado28(28130, 28301, 1);
