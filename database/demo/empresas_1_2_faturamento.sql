-- Demo data of the invoicing screen: the current company "FRIG" (company 1)
-- works with invoicing-date control, company 2 ("AGRI") without; load lists
-- of every class, a master with a child, one with a return note, cancelled
-- and transhipment ones (never listed), notes in every status counter,
-- control rows and manifests in each state. Dates follow the day the demo
-- database is built.

-- The host leaves company 1 as the session's company.
DO $$ BEGIN
  EXECUTE format('ALTER DATABASE %I SET kaldo.empresa = %L', current_database(), '1');
END $$;

INSERT INTO kaldo_fis.pais (codigo_pais, nome) VALUES (55, 'Brasil');
UPDATE kaldo_fis.empresa SET codigo_pais = 55, cnpj = '11.222.333/0001-81', inscricao_estadual = '123.456.789.110',
       telefone = '(65) 3321-1000', fax = '(65) 3321-1001', endereco = 'Rodovia BR-364, km 12',
       cep = '78000-000', cidade = 'Cuiabá', uf = 'MT'
 WHERE codigo_empresa = 1;
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais, cnpj, inscricao_estadual,
                               telefone, endereco, cep, cidade, uf)
VALUES (2, 'Agropecuária Demonstração Ltda', 'AGRI', 55, '44.555.666/0001-04', '987.654.321.000',
        '(66) 3421-2000', 'Avenida das Safras, 900', '78700-000', 'Rondonópolis', 'MT');

UPDATE kaldo.config_kaldo SET calculo_faturamento = 'N', calculo_mora = 'S', utiliza_liberacao_romaneio = 0,
       utiliza_pedido_balcao = 0;

INSERT INTO kaldo_ven.parametros (codigo_empresa, distribuicao_marchant, pesquisa_automatica_romaneio,
            ativar_controle_dt_faturamento, expedicao_manual_simplificada, tipo_nome_cliente, versao_xml_nfe,
            ativar_integracao_multi_cte, utiliza_monitoramento_viagem, layout_integracao)
VALUES (1, 'A', 0, 1, 0, 'R', '4.00', 0, 0, NULL),
       (2, 'A', 0, 0, 0, 'F', '4.00', 0, 0, NULL);

INSERT INTO kaldo_fis.controle_data_faturamento (codigo_empresa, data_faturamento, usuario_abertura, data_abertura,
            usuario_fechamento, data_fechamento, situacao)
VALUES (1, date_trunc('day', LOCALTIMESTAMP(0)), 'KALDO_DEMO', date_trunc('day', LOCALTIMESTAMP(0)) + interval '6 hours',
        NULL, NULL, 'A'),
       (1, date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 'KALDO_DEMO',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '18 hours', 'KALDO_DEMO',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '4 hours', 'F'),
       (1, date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', NULL, NULL, NULL, NULL, 'P');

INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, cnpj, endereco, cidade, uf,
            gerar_conhecimento_transporte, gera_mdfe_automatico)
VALUES (1, 'Transportes Rápido Sul Ltda', '22.333.444/0001-05', 'Rua do Porto, 45', 'Várzea Grande', 'MT', 1, 1),
       (2, 'Logística Cerrado Ltda', '33.444.555/0001-60', 'Avenida Fernando Corrêa, 1200', 'Cuiabá', 'MT', 0, 0);

INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantasia, cnpj, inscricao_estadual,
            telefone, endereco, cidade, uf)
VALUES (1, 101, 'Supermercado Bom Preço Ltda', 'Bom Preço', '55.666.777/0001-10', '131.313.131', '(65) 3000-1111',
        'Avenida Historiador Rubens de Mendonça, 500', 'Cuiabá', 'MT'),
       (2, 102, 'Açougue Boi Gordo ME', 'Boi Gordo', '66.777.888/0001-20', '141.414.141', '(65) 3000-2222',
        'Rua Barão de Melgaço, 77', 'Cuiabá', 'MT'),
       (3, 103, 'Casa de Carnes Pantanal Ltda', 'Pantanal', '77.888.999/0001-30', '151.515.151', '(65) 3000-3333',
        'Rua Treze de Junho, 1500', 'Várzea Grande', 'MT'),
       (4, 104, 'Fazenda Santa Helena', 'Santa Helena', '88.999.000/0001-40', '161.616.161', '(66) 3000-4444',
        'Estrada Vicinal MT-130', 'Rondonópolis', 'MT');

INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, nome, cpf)
VALUES ('MOTORISTA_DEMO', 10, 'João Batista da Silva', '123.456.789-09');
INSERT INTO kaldo_fro.equipamento (codigo_equipamento, descricao, uf_placa, capacidade_carga, ativo_inativo, condicao)
VALUES (1, 'Scania R440 baú frigorífico', 'MT', 28, 'A', 'P'), (2, 'Volvo FH 460 graneleiro', 'MT', 35, 'A', 'P');
INSERT INTO kaldo_pec.propriedade_rural (id_propriedade_rural, endereco, cidade, uf, complemento)
VALUES (1, 'Fazenda Santa Helena, MT-130 km 40', 'Rondonópolis', 'MT', 'Entrar à direita após a ponte do rio Vermelho');

INSERT INTO kaldo_fin.tipo_comissao (id_tipo_comissao, composicao) VALUES (1, 'R'), (2, 'V');
INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, id_tipo_comissao) VALUES (1, 102, 1), (2, 900, 2);
INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, ativa, obriga_conferencia_pesagem,
            gera_doc_sem_validade_fiscal, codigo_modelo)
VALUES (1, 1, 0, 0, '55');
INSERT INTO kaldo_ven.tabela_preco (sequencial_tabela_preco, codigo_indice) VALUES (1, 1);
INSERT INTO kaldo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (1, '55');
INSERT INTO kaldo_mat.material (codigo_material) VALUES (1), (2);
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, descricao, unidade, embalagem, metodo_conversao,
            quantidade_caixa, codigo_unidade_peso, codigo_unidade_medida)
VALUES (1, 1, 'Carcaça bovina resfriada', 'KG', 'Gancho', 'M', 1, 'KG', 'PC'),
       (2, 2, 'Picanha bovina embalada a vácuo', 'KG', 'Caixa 20 kg', 'E', 20, 'KG', 'CX'),
       (3, 2, 'Milho em grão', 'SC', 'Saco 60 kg', 'M', 1, NULL, 'SC');
INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (1, 'Banco do Brasil S.A.'), (341, 'Itaú Unibanco S.A.')
ON CONFLICT (codigo_banco) DO UPDATE SET nome = EXCLUDED.nome;

CREATE FUNCTION pg_temp.dia(dias int) RETURNS timestamp(0) LANGUAGE sql AS $$
  SELECT (date_trunc('day', LOCALTIMESTAMP(0)) - make_interval(days => dias) + interval '8 hours')::timestamp(0)
$$;

CREATE FUNCTION pg_temp.romaneio(seq int, empresa int, dias int, placa text, uf text, lacre text, modalidade int,
                                 transp int, situacao text DEFAULT 'A', mestre int DEFAULT NULL,
                                 transbordo int DEFAULT 0, obs text DEFAULT NULL) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, transbordo_carga,
              placa_veiculo, uf_placa, numero_lacre, codigo_modalidade_frete, sequencial_transportadora,
              codigo_veiculo, codigo_motorista, sequencial_romaneio_mestre, observacoes, valor_frete,
              valor_frete_tabela, despesa_adicional_frete, expedido, frete)
  VALUES (seq, empresa, pg_temp.dia(dias), pg_temp.dia(dias) + interval '2 hours', situacao, transbordo, placa, uf,
          lacre, modalidade, transp, CASE WHEN placa IS NULL THEN NULL ELSE 1 END, 10, mestre, obs, 95.5, 100, 40, 1, 'C')
$$;

-- One order with one item; pedido = romaneio * 10 + n.
CREATE FUNCTION pg_temp.pedido(ped int, rom int, empresa int, cliente int, situacao text, cobranca text,
                               obs text DEFAULT NULL, representante int DEFAULT 2, produto int DEFAULT 1,
                               quantidade numeric DEFAULT 1200) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
              situacao, tipo_cobranca, reentrega, observacao_nota, sequencial_categoria_pedido,
              codigo_representante, despesa_adicional, sequencial_tabela_preco, ordem_carregamento)
  VALUES (ped, 50000 + ped, rom, empresa, cliente, situacao, cobranca, 0, obs, 1, representante, 15, 1, ped % 10);
  INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade_faturar)
  VALUES (ped, ped, produto, quantidade);
$$;

-- One automatic note of an order with its electronic document and one item.
CREATE FUNCTION pg_temp.nota(nota int, rom int, ped int, empresa int, cliente int, situacao text, dias int,
                             nf_situacao text, forma int DEFAULT 1, quantidade numeric DEFAULT 1200,
                             produto int DEFAULT 1) RETURNS void
LANGUAGE sql AS $$
  -- The company's own NF-e (company 1 uses NF-e): its value, weight and a key of the
  -- company's CNPJ, model 55, series 1, the note's number and emission form.
  INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, origem, sequencial_nota, situacao,
              forma_emissao, especie, serie, numero_documento, id_modelo_documento, codigo_entidade_dest, nome_dest,
              data_emissao, data_saida_entrada, valor_produtos, valor_total, peso_bruto, chave_acesso, usuario_criacao,
              data_criacao)
  SELECT nota, empresa, 1, 'F', nota, nf_situacao, forma, 'NFE', '1', 7000 + nota, 1, c.id_entidade, c.razao_social,
         pg_temp.dia(dias), pg_temp.dia(dias) + interval '1 hour', 18500, 18500, quantidade + 35,
         '51' || to_char(pg_temp.dia(dias), 'YYMM') || kaldo.so_numero(e.cnpj) || '55001'
           || lpad((7000 + nota)::text, 9, '0') || forma::text || lpad((7000 + nota)::text, 8, '0') || (nota % 10)::text,
         'KALDO_DEMO', pg_temp.dia(dias)
    FROM kaldo_fin.cliente c, kaldo_fis.empresa e WHERE c.codigo_cliente = cliente AND e.codigo_empresa = empresa;
  INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, codigo_empresa,
              codigo_cliente, sequencial_pedido, sequencial_transportadora, numero_nota, origem, situacao,
              data_saida, valor_total, uf, uf_dest)
  VALUES (nota, nota, rom, empresa, cliente, ped, 1, 7000 + nota, 'A', situacao, pg_temp.dia(dias), 18500, 'MT', 'MT');
  INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto,
              sequencial_nota_saida, sequencial_item_pedido, sequencial_produto, quantidade)
  VALUES (nota, nota, ped, produto, quantidade);
$$;

-- FRIG, today and yesterday.
SELECT pg_temp.romaneio(1001, 1, 0, 'QBA1D23', 'MT', NULL, 0, 1, obs => 'Aguardando lacre da inspeção');
SELECT pg_temp.pedido(10011, 1001, 1, 1, 'A', 'CO', 'Entregar até as 10h');
SELECT pg_temp.pedido(10012, 1001, 1, 2, 'A', 'CA', representante => 1);

SELECT pg_temp.romaneio(1002, 1, 0, 'RTF4G56', 'MT', '000123', 0, 1);
SELECT pg_temp.pedido(10021, 1002, 1, 3, 'A', 'CO', 'Cliente exige etiqueta SIF na caixa', produto => 2, quantidade => 400);
SELECT pg_temp.pedido(10022, 1002, 1, 1, 'A', 'CO');

-- Invoiced, notes not yet authorised: typing, processing, contingency today and earlier.
SELECT pg_temp.romaneio(1003, 1, 1, 'MNO7P89', 'GO', '000124', 0, 1);
SELECT pg_temp.pedido(10031, 1003, 1, 1, 'F', 'CO');
SELECT pg_temp.pedido(10032, 1003, 1, 2, 'F', 'CO');
SELECT pg_temp.pedido(10033, 1003, 1, 3, 'F', 'CA');
SELECT pg_temp.pedido(10034, 1003, 1, 1, 'F', 'CO');
SELECT pg_temp.nota(1, 1003, 10031, 1, 1, 'G', 0, 'D');
SELECT pg_temp.nota(2, 1003, 10032, 1, 2, 'G', 0, 'P');
SELECT pg_temp.nota(3, 1003, 10033, 1, 3, 'G', 0, 'P', 4);
SELECT pg_temp.nota(4, 1003, 10034, 1, 1, 'G', 1, 'P', 2);

-- Authorised, with an authorised freight bill and an issued manifest.
SELECT pg_temp.romaneio(1004, 1, 0, 'JKL2M34', 'MT', '000125', 0, 1);
SELECT pg_temp.pedido(10041, 1004, 1, 1, 'F', 'CO');
SELECT pg_temp.pedido(10042, 1004, 1, 2, 'F', 'CO');
SELECT pg_temp.nota(5, 1004, 10041, 1, 1, 'I', 0, 'A');
SELECT pg_temp.nota(6, 1004, 10042, 1, 2, 'I', 0, 'A');
INSERT INTO kaldo_fis.cte (id_cte, sequencial_nota_saida, situacao, chave_acesso)
VALUES (1, 5, 'A', '51000011222333000181570010000000011000000010');

-- A note with a return note: the load list is never listed.
SELECT pg_temp.romaneio(1005, 1, 0, 'DEV1A23', 'MT', '000126', 0, 1);
SELECT pg_temp.pedido(10051, 1005, 1, 3, 'F', 'CO');
SELECT pg_temp.nota(7, 1005, 10051, 1, 3, 'I', 0, 'A');
INSERT INTO kaldo_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida) VALUES (1, 7);

-- A master with a child: the child's orders count in the master's row.
SELECT pg_temp.romaneio(1006, 1, 0, 'MST0A01', 'MT', '000127', 0, 2, obs => 'Carga consolidada com o romaneio 1007');
SELECT pg_temp.pedido(10061, 1006, 1, 1, 'A', 'CO');
SELECT pg_temp.romaneio(1007, 1, 0, 'MST0A01', 'MT', '000127', 0, 2, mestre => 1006);
SELECT pg_temp.pedido(10071, 1007, 1, 2, 'A', 'CO', representante => 1);

-- Cancelled and transhipment load lists: never listed.
SELECT pg_temp.romaneio(1008, 1, 0, 'CAN1C00', 'MT', '000128', 0, 1, situacao => 'C');
SELECT pg_temp.pedido(10081, 1008, 1, 1, 'A', 'CO');
SELECT pg_temp.romaneio(1009, 1, 0, 'TRB1T00', 'MT', '000129', 0, 1, transbordo => 1);
SELECT pg_temp.pedido(10091, 1009, 1, 1, 'A', 'CO');

-- Authorised load lists with manifests typed, denied, cancelled and closed,
-- one without a manifest; notes denied and cancelled for the counters.
SELECT pg_temp.romaneio(1010, 1, 0, 'MDF1A10', 'MT', '000130', 0, 1);
SELECT pg_temp.pedido(10101, 1010, 1, 1, 'F', 'CO');
SELECT pg_temp.nota(10, 1010, 10101, 1, 1, 'I', 0, 'A');
SELECT pg_temp.romaneio(1011, 1, 0, 'MDF1A11', 'MT', '000131', 0, 1);
SELECT pg_temp.pedido(10111, 1011, 1, 2, 'F', 'CO');
SELECT pg_temp.nota(11, 1011, 10111, 1, 2, 'I', 0, 'G');
SELECT pg_temp.romaneio(1012, 1, 1, 'MDF1A12', 'MT', '000132', 0, 1);
SELECT pg_temp.pedido(10121, 1012, 1, 3, 'F', 'CO');
SELECT pg_temp.nota(12, 1012, 10121, 1, 3, 'C', 0, 'C');
SELECT pg_temp.romaneio(1013, 1, 1, 'MDF1A13', 'MT', '000133', 0, 1);
SELECT pg_temp.pedido(10131, 1013, 1, 1, 'F', 'CO');
SELECT pg_temp.nota(13, 1013, 10131, 1, 1, 'I', 1, 'A');
SELECT pg_temp.romaneio(1014, 1, 0, 'SEM0M14', 'MT', '000134', 0, 2);
SELECT pg_temp.pedido(10141, 1014, 1, 2, 'F', 'CO');
SELECT pg_temp.nota(14, 1014, 10141, 1, 2, 'I', 0, 'A');

INSERT INTO kaldo_fis.mdfe (id_mdfe, sequencial_romaneio, codigo_empresa, numero_mdfe, serie, situacao_mdfe,
            situacao_fechamento, forma_emissao, chave_acesso, tipo_transportador, data_emissao, sequencial_transportadora,
            veiculo1_placa, veiculo1_renavam, veiculo1_proprietario_nome, categoria, classificacao_fiscal,
            produto_predominante)
SELECT id, rom, 1, 300 + id, '1', sit, fech, forma,
       CASE WHEN sit = 'D' THEN NULL ELSE '5100001122233300018158001000000' || lpad(id::text, 13, '0') END,
       'ETC', pg_temp.dia(0), 1, p.placa_veiculo, '00123456789', 'Transportes Rápido Sul Ltda', 'Carga refrigerada',
       '0201.30.00', 'Carne bovina'
  FROM (VALUES (1, 1004, 'A', 'A', 1), (2, 1010, 'D', 'A', 1), (3, 1011, 'G', 'F', 1), (4, 1012, 'C', 'F', 2),
               (5, 1013, 'E', 'F', 1)) AS m(id, rom, sit, fech, forma)
  JOIN kaldo_ven.romaneio p ON p.sequencial_romaneio = m.rom;

-- Fit for invoicing without a plate: no transport (modality 9) and a seal.
SELECT pg_temp.romaneio(1015, 1, 1, NULL, NULL, '000135', 9, 2, obs => 'Retirada pelo próprio cliente');
SELECT pg_temp.pedido(10151, 1015, 1, 3, 'A', 'CA');

-- AGRI: one load list fit for invoicing and one invoiced with a rural delivery place and lots.
SELECT pg_temp.romaneio(2001, 2, 0, 'AGR2B01', 'MT', '000201', 0, 2);
SELECT pg_temp.pedido(20011, 2001, 2, 4, 'A', 'CO', produto => 3, quantidade => 600);
SELECT pg_temp.romaneio(2002, 2, 1, 'AGR2B02', 'MT', '000202', 0, 2);
SELECT pg_temp.pedido(20021, 2002, 2, 4, 'F', 'CO', produto => 3, quantidade => 300);
SELECT pg_temp.nota(20, 2002, 20021, 2, 4, 'I', 1, 'A', produto => 3, quantidade => 300);
UPDATE kaldo_mat.nota_saida SET id_propriedade_rural = 1 WHERE sequencial_nota_saida = 20;
INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
            lote, volumes)
VALUES (1, 20021, 3, 'L-2402', 180), (2, 20021, 3, 'L-2403', 120);
