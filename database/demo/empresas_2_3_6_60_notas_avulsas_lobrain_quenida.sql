-- Demo data of the Lobrain and Quenida stand-alone forms: typed notes of
-- company 2 (Lobrain: five titles on one note, one numbered 123-2 on note
-- 4567) and company 3 (handed to the Umbrax form when selected with one of
-- company 2), and of companies 6 (without IPI columns, its tax rows and the
-- retained-ICMS line) and 60 (IPI columns, the freight ICMS block with the
-- note's freight rate of 12 %) for the Quenida form: 14, 15 and 27 item rows,
-- a customer on a rural property with its postal code and town, a foreign
-- customer.
--   kaldo-host --imprime ex_impressao_nota_avulsa_lobrain --notas 11201
--   kaldo-host --imprime ex_impressao_nota_avulsa_lobrain --notas 11201,11202
--   kaldo-host --imprime ex_impressao_nota_avulsa_quenida --notas 11203,11204,11205,11206
-- The demo keeps controla_formulario at 1: Quenida prints and writes back
-- the typed numbers.

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, uf, cidade)
VALUES (2, 'Frigorífico Lobrain Ltda', 'MT', 'Cuiabá'), (3, 'Frigorífico Lobrain Unidade Três', 'GO', 'Goiânia')
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (11201, 'VENDA AVULSA LOBRAIN');
INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (11201, 'DP', 'DUPLICATA LOBRAIN');

INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, ativa, nome, tipo_entidade, endereco, numero, bairro,
                                cidade, uf, cep, fone, rg_inscricao, cpf_cnpj)
VALUES (11201, 11201, 1, 'Supermercado Serra Azul Ltda', 'J', 'Av. Getúlio Vargas', '1120', 'Centro', 'Cuiabá', 'MT',
        '78005-112', '(65) 3322-1120', '13.112.010-1', '11.201.120/0001-12'),
       (11202, 11202, 1, 'Sebastião Moreira', 'F', 'Rua Cândido Mariano', '12', 'Porto', 'Cuiabá', 'MT',
        '78020-112', '(65) 3623-1122', '13.112.020-2', '112.020.112-02'),
       (11203, 11203, 1, 'Frigoríficos del Sur SRL', 'E', 'Avenida Corrientes', '1123', 'Centro', 'Buenos Aires', 'EX',
        NULL, NULL, NULL, NULL);
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, uf, cidade)
VALUES (11201, 11201, 'Supermercado Serra Azul Ltda', 'J', '11201120000112', 'MT', 'Cuiabá'),
       (11202, 11202, 'Sebastião Moreira', 'F', '11202011202', 'MT', 'Cuiabá'),
       (11203, 11203, 'Frigoríficos del Sur SRL', 'E', NULL, 'EX', 'Buenos Aires');

INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf) VALUES (11201, 'Nova Mutum', 'MT');
INSERT INTO kaldo_fin.cep (cep, codigo_cidade, cidade, uf) VALUES ('78450-112', 11201, 'Nova Mutum', 'MT');
INSERT INTO kaldo_pec.propriedade_rural (id_propriedade_rural, descricao, endereco, numero, cep, inscricao_produtor,
                                         id_entidade)
VALUES (11201, 'Fazenda Santa Luzia', 'Rodovia BR 163', 'km 591', '78450-112', 'PR-13.112.01', 11202);

INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, endereco, numero, cidade, uf, cgc,
                                      inscricao_estadual, telefone)
VALUES (11201, 'Expresso Cerrado Ltda', 'Rodovia BR 364', 'km 112', 'Rondonópolis', 'MT', '11204112000104',
        '13.112.040-4', '(66) 3421-1120');

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem, situacao, codigo_cliente,
                                  sequencial_categoria_pedido, id_propriedade_rural, data_emissao, data_saida,
                                  total_produtos, valor_total, tipo_frete, frete, aliquota_frete,
                                  sequencial_transportadora, sequencial_pedido, placa_veiculo, quantidade_volumes,
                                  especie_volumes, peso_bruto, peso_liquido, observacoes_corpo, observacoes_adicionais)
SELECT n.seq, n.numero, n.empresa, 'M', 'G', n.cliente, 11201, n.propriedade, timestamp '2026-06-15',
       timestamp '2026-06-16', 80.00 * n.itens * (n.itens + 1) / 2, 80.00 * n.itens * (n.itens + 1) / 2 + n.frete,
       n.tipo_frete, n.frete, n.aliquota, 11201, n.pedido, 'MTL1B12', n.itens, 'CAIXAS', 22.5 * n.itens, 21.0 * n.itens,
       n.corpo, n.adicionais
  FROM (VALUES (11201, 4567, 2, 11201, NULL::numeric, 3, 'F', 45.00, NULL::numeric, NULL::numeric,
                'Mercadoria entregue resfriada entre 0 e 4 °C', 'Pedido do representante: cinco parcelas'),
               (11202, 4568, 3, 11201, NULL, 2, 'C', 0, NULL, NULL, NULL, NULL),
               (11203, 1203, 6, 11201, NULL, 14, 'F', 30.00, NULL, NULL, 'Remessa na doca 2', NULL),
               (11204, 1204, 6, 11202, 11201, 15, 'F', 30.00, NULL, NULL,
                'Produtor rural: entrega na sede da fazenda, conferência do peso na balança da propriedade, '
                'nota acompanha o romaneio de carga número 11204 e o certificado sanitário', NULL),
               (11205, 1205, 60, 11201, NULL, 27, 'F', 1000.00, 12, 60112, NULL,
                'Frete por conta do emitente: serviço de transporte próprio'),
               (11206, 1206, 60, 11203, NULL, 2, 'F', 1000.00, 12, 60113, 'Exportação', NULL))
       n(seq, numero, empresa, cliente, propriedade, itens, tipo_frete, frete, aliquota, pedido, corpo, adicionais);

INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,
                                         valor_total, icms, ipi, ipi_valor, codigo_situacao_tributaria)
SELECT n.seq * 100 + g, n.seq, 'P', (11200 + g)::text,
       CASE WHEN n.seq = 11203 AND g = 14
            THEN 'Contrafilé bovino resfriado embalado a vácuo em peças'
            WHEN n.seq = 11204 AND g = 14
            THEN 'Acém bovino resfriado em peças embaladas individualmente, lote 11204'
            ELSE concat('Corte bovino resfriado ', g) END,
       'KG', 10 * g, 10 * g, 8.00, 80.00 * g, 12, CASE WHEN n.empresa = 60 THEN 5 ELSE 0 END,
       CASE WHEN n.empresa = 60 THEN 4.00 * g ELSE 0 END, '000'
  FROM (VALUES (11201, 2, 3), (11202, 3, 2), (11203, 6, 14), (11204, 6, 15), (11205, 60, 27), (11206, 60, 2))
       n(seq, empresa, itens),
       generate_series(1, n.itens) g;

INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, sequencial_especie_titulo,
                                      data_vencimento, valor, codigo_empresa)
SELECT 1120100 + t, concat('123-', t), 11201, timestamp '2026-07-15' + (t - 1) * interval '30 days', 105.00, 2
  FROM generate_series(1, 5) t;
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT 1120100 + t, 11201 FROM generate_series(1, 5) t;

-- Company 6's tax rows: the summary by nature code and the retained-ICMS line.
INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida,
                                        codigo_natureza_operacao, aliquota, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, base_calculo, imposto_debitado, observacoes)
VALUES (1120301, 11203, 5101, 12, 1, 1, 8400.00, 1008.00, 'CARNE BOVINA'),
       (1120401, 11204, 5101, 12, 1, 1, 6000.00, 720.00, 'CARNE BOVINA'),
       (1120402, 11204, 6101, 7, 1, 1, 3600.00, 252.00, 'CARNE BOVINA INTEREST.');
