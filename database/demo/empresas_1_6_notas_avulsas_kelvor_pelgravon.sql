-- Demo data of the Kelvor firm's stand-alone forms and the Pelgravon form:
-- note 10911 of company 1 with 15 item rows (12 goods, one of quantity 0, one
-- service and one goods row whose description has 201 characters, so it
-- prints as text), one due date and tax rows; note 10912 of company 1 with
-- 12 goods rows and two due dates; notes 10913 (14 rows, three due dates
-- keyed out of date order) and 10914 (13 rows) of company 6, which the Kelvor
-- form hands to company 6's own form; note 10915, not a stand-alone note
-- (origin 'X'), for the Pelgravon form. Customer 10911 is under the decree's
-- regime, customer 10912 is not; the products' ICMS group has a general rule
-- and one for the decree's regime only.
--   kaldo-host --imprime ex_impressao_nota_avulsa_kelvor --notas 10911,10912
--   kaldo-host --imprime ex_impressao_nota_avulsa_kelvor --notas 10913,10914   (company 6's form)
--   kaldo-host --imprime ex_impressao_nota_avulsa_ombrelix --notas 10911,10912
--   kaldo-host --imprime ex_impressao_nota_avulsa_pelgravon --notas 10911,10915
-- Keys 10911-10919 (items 1091101-1091599).

INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
VALUES (1, 0), (6, 0) ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_mat.estado (uf, codigo_regiao_uf, nome) VALUES ('MT', 5, 'Mato Grosso') ON CONFLICT (uf) DO NOTHING;

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (10911, 'VENDA AVULSA KELVOR');
INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (10911, 'DP', 'DUPLICATA KELVOR');
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao)
SELECT 5911, 'VENDA DE PRODUCAO DO ESTABELECIMENTO EM GERAL'
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.natureza_operacao WHERE codigo_natureza_operacao = 5911);

INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, ativa, nome, tipo_entidade, endereco, numero, bairro,
                                cidade, uf, cep, fone, rg_inscricao, cpf_cnpj)
VALUES (10911, 10911, 1, 'Química Pantanal Ltda', 'J', 'Av. Fernando Corrêa', '1091', 'Coxipó', 'Cuiabá', 'MT',
        '78060-091', '(65) 3321-1091', '13.109.110-1', '10.911.091/0001-11'),
       (10912, 10912, 1, 'Distribuidora Várzea Grande', 'J', 'Rua Couto Magalhães', '912', 'Centro Norte',
        'Várzea Grande', 'MT', '78110-912', '(65) 3682-0912', '13.109.120-2', '10.912.091/0001-12'),
       (10913, 10913, 1, 'Transportes Chapada Ltda', 'J', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, uf, cidade, endereco, numero,
                               bairro, cep, inscricao_estadual, regime_ricms_decreto_49113)
VALUES (10911, 10911, 'Química Pantanal Ltda', 'J', '10911091000111', 'MT', 'Cuiabá', 'Av. Fernando Corrêa', '1091',
        'Coxipó', '78060-091', '13.109.110-1', 1),
       (10912, 10912, 'Distribuidora Várzea Grande', 'J', '10912091000112', 'MT', 'Várzea Grande',
        'Rua Couto Magalhães', '912', 'Centro Norte', '78110-912', '13.109.120-2', 0);
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, endereco, numero, cidade, uf, cgc,
                                      inscricao_estadual, telefone, id_entidade)
VALUES (10911, 'Transportes Chapada Ltda', 'Rodovia BR 364', 'km 91', 'Rondonópolis', 'MT', '10913091000113',
        '13.109.130-3', '(66) 3421-1091', 10913);

INSERT INTO kaldo_ven.grupo_icms (sequencial_grupo_icms) VALUES (10911);
INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido,
                                       destino, codigo_situacao_tributaria, observacao, regime_ricms_decreto_49113)
SELECT 10910 + r.k, 10911, 10911, e.codigo_regiao_uf, '000', r.texto, r.regime
  FROM kaldo_mat.estado e,
       (VALUES (1, 'ICMS recolhido conforme o regulamento do estado', 0),
               (2, 'Operação sob o regime especial do decreto 49113: ICMS diferido', 1)) r(k, texto, regime)
 WHERE e.uf = 'MT';

INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)
VALUES (10911, 'K1', '2815.12.00'), (10912, 'K2', '2836.20.10'), (10913, 'K3', '3402.90.39');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
                               id_classificacao_fiscal, sequencial_grupo_icms)
VALUES (10911, '10911', 'Soda cáustica em escamas', 'KG', 10911, 10911),
       (10912, '10912', 'Barrilha leve', 'KG', 10912, 10911),
       (10913, '10913', 'Detergente industrial', 'LT', 10913, 10911);

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem, situacao, codigo_cliente,
                                  sequencial_categoria_pedido, data_emissao, data_saida, total_produtos, valor_total,
                                  valor_ipi, tipo_frete, frete, sequencial_transportadora, placa_veiculo,
                                  quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, observacoes_corpo,
                                  observacoes_adicionais)
VALUES (10911, 1091, 1, 'M', 'G', 10911, 10911, timestamp '2026-05-11', timestamp '2026-05-12', 8450.00, 8872.50,
        422.50, 'F', 35.00, 10911, 'MTK1A91', 15, 'SACOS', 760.0, 750.0,
        concat('Produto perigoso: ONU 1823', chr(13), chr(10), 'Transportar com ficha de emergência'),
        'Entrega no almoxarifado central, doca 3, das 7h às 16h; apresentar a ficha de emergência e o certificado de análise de cada lote ao receber'),
       (10912, 1092, 1, 'M', 'G', 10912, 10911, timestamp '2026-05-11', timestamp '2026-05-11', 7800.00, 8190.00,
        390.00, 'C', 0, 10911, 'MTK1A92', 12, 'SACOS', 520.0, 510.0, NULL, NULL),
       (10913, 1093, 6, 'M', 'G', 10911, 10911, timestamp '2026-05-11', timestamp '2026-05-11', 10500.00, 11025.00,
        525.00, 'F', 0, 10911, 'MTK6A93', 14, 'BOMBONAS', 700.0, 690.0, 'Manusear com luvas e óculos', NULL),
       (10914, 1094, 6, 'M', 'G', 10912, 10911, timestamp '2026-05-11', timestamp '2026-05-11', 9100.00, 9555.00,
        455.00, 'F', 0, 10911, 'MTK6A94', 13, 'BOMBONAS', 650.0, 640.0, NULL, NULL),
       (10915, 1095, 1, 'X', 'G', 10912, 10911, timestamp '2026-05-11', timestamp '2026-05-11', 1500.00, 1500.00,
        0, 'F', 0, 10911, 'MTK1A95', 5, 'SACOS', 50.0, 49.0, NULL, NULL);

-- Goods rows g worth 100 × g; 10911 adds a row of quantity 0, a service row and a 201-character description.
INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,
                                         valor_total, icms, ipi, ipi_valor, codigo_situacao_tributaria)
SELECT n.seq * 100 + g, n.seq, 'P', (10910 + (g - 1) % 3 + 1)::text,
       concat(CASE (g - 1) % 3 WHEN 0 THEN 'Soda cáustica em escamas' WHEN 1 THEN 'Barrilha leve'
                               ELSE 'Detergente industrial' END, ', lote ', g),
       CASE (g - 1) % 3 WHEN 2 THEN 'LT' ELSE 'KG' END, 10 * g, 10 * g, 10.00, 100.00 * g, 12, 5, 5.00 * g, '000'
  FROM (VALUES (10911, 12), (10912, 12), (10913, 14), (10914, 13), (10915, 5)) n(seq, linhas),
       generate_series(1, n.linhas) g
UNION ALL
SELECT 1091113, 10911, 'P', '10912', 'Amostra de barrilha sem valor comercial', 'KG', 0, 1, 0, 0, 12, 0, 0, '000'
UNION ALL
SELECT 1091114, 10911, 'S', NULL, 'Frete de coleta das embalagens retornáveis', 'UN', 1, 0, 250.00, 250.00, 0, 0, 0, NULL
UNION ALL
SELECT 1091115, 10911, 'P', '10911',
       concat('Soda cáustica em escamas 98% em sacos de 25 kg, lote 2026-051, com certificado de análise, ficha de ',
              'informação de segurança e rótulo de risco; entrega fracionada conforme a programação da semana 21/22.'),
       'KG', 50, 50, 10.00, 500.00, 12, 5, 25.00, '000';

INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                        imposto_debitado, observacoes)
SELECT n.seq * 10 + 1, n.seq, 1, 1, 5911, n.base, 12, round(n.base * 0.12, 2), 'Venda de produção'
  FROM (VALUES (10911, 8450.00), (10912, 7800.00), (10913, 10500.00), (10914, 9100.00), (10915, 1500.00)) n(seq, base);

-- Titles: 10911 one, 10912 two, 10913 three keyed out of date order.
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, sequencial_especie_titulo,
                                      data_vencimento, valor, codigo_empresa)
VALUES (1091101, '001091-1', 10911, timestamp '2026-06-10', 8872.50, 1),
       (1091201, '001092-1', 10911, timestamp '2026-06-10', 4095.00, 1),
       (1091202, '001092-2', 10911, timestamp '2026-07-10', 4095.00, 1),
       (1091301, '001093-1', 10911, timestamp '2026-08-10', 3675.00, 6),
       (1091302, '001093-2', 10911, timestamp '2026-06-10', 3675.00, 6),
       (1091303, '001093-3', 10911, timestamp '2026-07-10', 3675.00, 6);
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT t.sequencial_titulo_receber, trunc(t.sequencial_titulo_receber / 100)
  FROM kaldo_fin.titulo_receber t
 WHERE t.sequencial_titulo_receber BETWEEN 1091101 AND 1091399;
