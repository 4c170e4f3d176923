-- Demo data of the stand-alone invoices with goods and services areas over
-- several forms, all of company 3: note 11001 of 11 goods (reduced ICMS base)
-- and 7 services (two with income tax withheld) in a category without public
-- body, note 11002 in a public-body category with a discount (the IPI is
-- recovered), and note 11003 with item keys 9 and 10, two equal discounts,
-- its payment condition and billing species, six titles and the tax
-- observations of its nature of operation.
--   kaldo-host --imprime ex_impressao_nota_avulsa_plemarok --notas 11001,11002
--   kaldo-host --imprime ex_impressao_nota_avulsa_torvanic --notas 11001
--   kaldo-host --imprime ex_impressao_nota_avulsa_wexolquant --notas 11003

INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
VALUES (3, 0) ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE kaldo.config_kaldo SET recupera_ipi = 1;

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, venda_orgao_publico)
VALUES (11001, 'VENDA AVULSA DE BENS E SERVIÇOS', 0), (11002, 'VENDA AVULSA A ÓRGÃO PÚBLICO', 1);
INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (11001, 'DP', 'DUPLICATA AVULSA');
INSERT INTO kaldo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
VALUES (11001, '30-180', '30 A 180 DIAS');
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo, descricao)
VALUES (11001, 'CA', 'CARTEIRA');

INSERT INTO kaldo_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('GO', 'GO', 5) ON CONFLICT (uf) DO NOTHING;
INSERT INTO kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao)
VALUES ('000', 'Tributada integralmente') ON CONFLICT DO NOTHING;
INSERT INTO kaldo_ven.grupo_icms (sequencial_grupo_icms) VALUES (11001);
-- The reduced base of both categories' goods, and its observation.
INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido,
                                       destino, codigo_situacao_tributaria, observacao, aliquota, reducao)
SELECT 11000 + c, 11001, 11000 + c, e.codigo_regiao_uf, '000',
       'Base de cálculo do ICMS reduzida em 20% conforme o regulamento estadual', 12, 20
  FROM kaldo_mat.estado e, generate_series(1, 2) c WHERE e.uf = 'GO';
INSERT INTO kaldo_mat.observacao_imposto (sequencial_observacao_imposto, sequencial_natureza_operacao,
                                          codigo_tipo_imposto, observacao)
VALUES (11001, 5101, 1, 'Operação de venda de produção do estabelecimento, ICMS recolhido por apuração mensal');

INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, ativa, nome, tipo_entidade, endereco, numero, bairro,
                                cidade, uf, cep, fone, rg_inscricao, cpf_cnpj)
VALUES (11001, 11001, 1, 'Frigorífico Vale do Meia Ponte Ltda', 'J', 'Av. Goiás', '1100', 'Setor Norte', 'Goiânia',
        'GO', '74063-110', '(62) 3212-1100', '11.001.110-0', '11.001.110/0001-00'),
       (11002, 11002, 1, 'Prefeitura Municipal de Trindade', 'J', 'Praça Central', '1', 'Centro', 'Trindade', 'GO',
        '75380-000', '(62) 3505-1100', 'ISENTO', '11.002.110/0001-00'),
       (11003, 11003, 1, 'Transportes Meia Ponte Ltda', 'J', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, tipo_pessoa, cgc, uf, cidade)
VALUES (11001, 11001, 'Frigorífico Vale do Meia Ponte Ltda', 'Meia Ponte Carnes', 'J', '11001110000100', 'GO', 'Goiânia'),
       (11002, 11002, 'Prefeitura Municipal de Trindade', 'Prefeitura de Trindade', 'J', '11002110000100', 'GO', 'Trindade');
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, endereco, numero, cidade, uf, cgc,
                                      inscricao_estadual, telefone, id_entidade)
VALUES (11001, 'Transportes Meia Ponte Ltda', 'Rodovia GO 060', 'km 11', 'Trindade', 'GO', '11003110000100',
        '11.003.110-0', '(62) 3505-1103', 11003);

INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)
VALUES (11001, 'A', '0201.30.00'), (11002, 'B', '0202.30.00');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
                               id_classificacao_fiscal, sequencial_grupo_icms)
VALUES (11001, '11001', 'Contrafilé bovino resfriado', 'KG', 11001, 11001),
       (11002, '11002', 'Paleta bovina congelada', 'KG', 11002, 11001);

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem, situacao, codigo_cliente,
                                  sequencial_categoria_pedido, data_emissao, data_saida, total_produtos, valor_total,
                                  valor_ipi, tipo_frete, frete, sequencial_transportadora, placa_veiculo,
                                  quantidade_volumes, especie_volumes, marca, peso_bruto, peso_liquido,
                                  observacoes_corpo, observacoes_adicionais, sequencial_condicao_pagamento,
                                  id_especie_cobranca)
VALUES (11001, 1101, 3, 'M', 'G', 11001, 11001, timestamp '2026-05-11', timestamp '2026-05-11', 6600.00, 7650.00,
        0, 'F', 45.00, 11001, 'GOM1P10', 18, 'CAIXAS', 'MEIA PONTE', 620.5, 600.0,
        'Produtos mantidos a 0 °C durante o transporte', 'Serviços de desossa prestados na planta do cliente',
        NULL, NULL),
       (11002, 1102, 3, 'M', 'G', 11002, 11002, timestamp '2026-05-11', timestamp '2026-05-12', 1500.00, 1545.00,
        22.50, 'C', 0, 11001, 'GOM1P11', 4, 'CAIXAS', NULL, 82.0, 80.0,
        'Empenho 110/2026', 'Entrega na cozinha da escola municipal', NULL, NULL),
       (11003, 1103, 3, 'M', 'G', 11001, 11001, timestamp '2026-05-11', timestamp '2026-05-11', 1200.00, 1530.00,
        0, 'F', 30.00, 11001, 'GOM1P12', 6, 'CAIXAS', NULL, 130.0, 125.0,
        'Mercadoria conferida na expedição', NULL, 11001, 11001);

-- Note 11001: eleven goods with a reduced ICMS base and seven services, the second and sixth with income tax.
INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,
                                         valor_total, icms, ipi, codigo_situacao_tributaria, irrf, iss,
                                         codigo_natureza_operacao, reducao_base_icms)
SELECT 1100100 + g, 11001, 'P', (11000 + (g - 1) % 2 + 1)::text,
       CASE WHEN g = 3 THEN 'Contrafilé bovino resfriado em peças embaladas a vácuo, caixa de 20 kg'
            ELSE concat('Corte bovino ', g) END,
       'KG', 10, 10, 60.00, 600.00, 12, 0, '000', 0, 0, 5101, 20
  FROM generate_series(1, 11) g
UNION ALL
SELECT 1100120 + g, 11001, 'S', NULL,
       CASE WHEN g = 4 THEN 'Desossa de dianteiro e traseiro com separação dos cortes nobres e embalagem a vácuo'
            ELSE concat('Serviço de embalagem ', g) END,
       'UN', 1, 0, 150.00, 150.00, 0, 0, NULL, CASE WHEN g IN (2, 6) THEN 1.5 ELSE 0 END, 5, 5933, 0
  FROM generate_series(1, 7) g;
-- Note 11002: two goods and one service to a public body, a discount of 3%.
INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,
                                         valor_total, icms, ipi, codigo_situacao_tributaria, irrf, iss,
                                         codigo_natureza_operacao, reducao_base_icms)
VALUES (1100201, 11002, 'P', '11001', 'Contrafilé bovino resfriado', 'KG', 20, 20, 40.00, 800.00, 12, 1.5, '000', 0, 0, 5101, 0),
       (1100202, 11002, 'P', '11002', 'Paleta bovina congelada', 'KG', 20, 20, 25.00, 500.00, 12, 1.5, '000', 0, 0, 5101, 0),
       (1100203, 11002, 'S', NULL, 'Porcionamento para merenda escolar', 'UN', 1, 0, 200.00, 200.00, 0, 0, NULL, 1.5, 2, 5933, 0);
INSERT INTO kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
VALUES (1100201, 11002, 'CO', 3, 45.00);
-- Note 11003: item keys 9 and 10 (10 prints first, the keys read as text), three services, two equal discounts.
INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,
                                         valor_total, icms, ipi, codigo_situacao_tributaria, irrf, iss,
                                         codigo_natureza_operacao)
VALUES (9, 11003, 'P', '11001', 'Contrafilé bovino resfriado, peças inteiras', 'KG', 20, 20, 30.00, 600.00, 12, 0, '000', 0, 0, 5101),
       (10, 11003, 'P', '11002', 'Paleta bovina congelada', 'KG', 20, 20, 30.00, 600.00, 12, 0, '000', 0, 0, 5101),
       (1100301, 11003, 'S', NULL, 'Desossa e toalete dos cortes dianteiros com separação por peça e embalagem', 'UN',
        1, 0, 150.00, 150.00, 0, 0, NULL, 0, 5, 5933),
       (1100302, 11003, 'S', NULL, 'Congelamento rápido', 'UN', 1, 0, 100.00, 100.00, 0, 0, NULL, 0, 5, 5933),
       (1100303, 11003, 'S', NULL, 'Armazenagem refrigerada', 'UN', 1, 0, 80.00, 80.00, 0, 0, NULL, 0, 5, 5933);
INSERT INTO kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
VALUES (1100301, 11003, 'PR', 2.5, 30.00), (1100302, 11003, 'PR', 2.5, 30.00);

INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                        imposto_debitado, observacoes)
VALUES (1100101, 11001, 1, 1, 5101, 5280.00, 12, 633.60, 'Venda de produção'),
       (1100102, 11001, 11, 1, NULL, 1050.00, 5, 52.50, 'ISS dos serviços'),
       (1100201, 11002, 1, 1, 5101, 1300.00, 12, 156.00, 'Venda a órgão público'),
       (1100301, 11003, 1, 1, 5101, 1200.00, 12, 144.00, 'Venda de produção'),
       (1100302, 11003, 11, 1, NULL, 330.00, 5, 16.50, 'ISS dos serviços');

INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, sequencial_especie_titulo,
                                      data_vencimento, valor, codigo_empresa)
SELECT n.seq * 100 + g, concat(lpad(n.numero::text, 6, '0'), '-', g), 11001,
       timestamp '2026-05-11' + make_interval(days => 30 * g), round(n.total / n.titulos, 2), 3
  FROM (VALUES (11001, 1101, 3, 7650.00), (11002, 1102, 1, 1545.00), (11003, 1103, 6, 1530.00)) n(seq, numero, titulos, total),
       generate_series(1, n.titulos) g;
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT t.sequencial_titulo_receber, trunc(t.sequencial_titulo_receber / 100)
  FROM kaldo_fin.titulo_receber t WHERE t.sequencial_titulo_receber BETWEEN 1100101 AND 1100399;
