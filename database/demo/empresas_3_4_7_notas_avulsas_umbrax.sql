-- Demo data of the stand-alone invoices behind the print gate: a note of
-- company 3 on the Umbrax form with 11 products and 7 services (two with
-- income tax withheld) and its ISS rows; a note of company 4 for the
-- Desquallin and Siblo forms; Mirastelon notes of company 7, one of 18 body
-- rows with a remark broken by CR LF, with carriers of kinds J, F and one
-- whose document is "."; and the rural property the host kit's screen chooses.
--   kaldo-host --imprime ex_impressao_nota_avulsa_umbrax --notas 10611 --propriedade 10611
--   kaldo-host --imprime ex_impressao_nota_avulsa_desquallin --notas 10612   (ex_ImpressaoNotaAvulsaSiblo too;
--     with --notas 10611,10612 both hand the run to the Umbrax form)
--   kaldo-host --imprime ex_impressao_nota_avulsa_mirastelon --notas 10613,10614,10615

INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
VALUES (3, 0), (4, 0), (7, 0) ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (10611, 'VENDA AVULSA COM SERVIÇOS');
INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (10611, 'DP', 'DUPLICATA AVULSA');

INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, ativa, nome, tipo_entidade, endereco, numero, bairro,
                                cidade, uf, cep, fone, rg_inscricao, cpf_cnpj)
VALUES (10611, 10611, 1, 'Frigorífico Serra Dourada Ltda', 'J', 'Av. Anhanguera', '1061', 'Setor Central', 'Goiânia',
        'GO', '74043-011', '(62) 3232-1061', '10.611.061-1', '10.611.061/0001-61'),
       (10612, 10612, 1, 'Casa de Carnes Bom Corte', 'J', 'Rua 7 de Setembro', '612', 'Centro', 'Anápolis', 'GO',
        '75020-612', '(62) 3324-0612', '10.612.061-2', '10.612.061/0001-62'),
       (10613, 10613, 1, 'Transportadora Cerrado Frio Ltda', 'J', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (10614, 10614, 1, 'João Batista Freteiro', 'F', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, uf, cidade)
VALUES (10611, 10611, 'Frigorífico Serra Dourada Ltda', 'J', '10611061000161', 'GO', 'Goiânia'),
       (10612, 10612, 'Casa de Carnes Bom Corte', 'J', '10612061000162', 'GO', 'Anápolis');

INSERT INTO kaldo_pec.propriedade_rural (id_propriedade_rural, descricao, endereco, numero, cep, inscricao_produtor,
                                         id_entidade)
VALUES (10611, 'Fazenda Serra Dourada', 'Rodovia GO 060', 'km 61', '74043-011', 'PR-106.110', 10611);

INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, endereco, numero, cidade, uf, cgc,
                                      inscricao_estadual, telefone, id_entidade)
VALUES (10611, 'Transportadora Cerrado Frio Ltda', 'Rodovia BR 153', 'km 106', 'Anápolis', 'GO', '10613061000163',
        '10.613.061-3', '(62) 3311-1061', 10613),
       (10612, 'João Batista Freteiro', 'Rua das Palmeiras', '14', 'Goiânia', 'GO', '10614061014', NULL, NULL, 10614),
       (10613, 'Frota da Própria Empresa', NULL, NULL, 'Goiânia', 'GO', '.', NULL, NULL, 10613);

INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)
VALUES (10611, 'A', '0201.30.00'), (10612, 'B', '0202.30.00'), (10613, 'C', '0206.29.90');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
                               id_classificacao_fiscal)
VALUES (10611, '10611', 'Alcatra bovina resfriada', 'KG', 10611),
       (10612, '10612', 'Acém bovino congelado', 'KG', 10612),
       (10613, '10613', 'Bucho bovino congelado', 'KG', 10613);

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem, situacao, codigo_cliente,
                                  sequencial_categoria_pedido, id_propriedade_rural, data_emissao, data_saida,
                                  total_produtos, valor_total, tipo_frete, frete, sequencial_transportadora,
                                  placa_veiculo, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido,
                                  observacoes_corpo, observacoes_adicionais)
VALUES (10611, 1061, 3, 'M', 'G', 10611, 10611, NULL, timestamp '2026-05-04', timestamp '2026-05-05',
        6600.00, 7650.00, 'F', 45.00, 10611, 'GOB1D06', 18, 'CAIXAS', 620.5, 600.0,
        'Produtos mantidos a 0 °C', 'Serviços de desossa e embalagem prestados na planta do cliente'),
       (10612, 1062, 4, 'M', 'G', 10612, 10611, NULL, timestamp '2026-05-04', timestamp '2026-05-04',
        1912.50, 1912.50, 'C', 0, 10611, 'GOB1D07', 5, 'CAIXAS', 80.0, 75.0, NULL, 'Entrega pela manhã'),
       (10613, 1063, 7, 'M', 'G', 10611, 10611, NULL, timestamp '2026-05-04', timestamp '2026-05-04',
        13600.00, 13600.00, 'F', 120.00, 10611, 'GOB1D08', 16, 'CAIXAS', 180.0, 170.0,
        concat('Carga lacrada n. 1061', chr(13), chr(10), 'Temperatura de transporte -18 °C'),
        'Nota emitida sem destaque de ICMS substituto'),
       (10614, 1064, 7, 'M', 'G', 10612, 10611, NULL, timestamp '2026-05-04', timestamp '2026-05-04',
        300.00, 300.00, 'F', 0, 10612, NULL, 1, 'CAIXA', 12.0, 11.5, NULL, NULL),
       (10615, 1065, 7, 'M', 'G', 10612, 10611, NULL, timestamp '2026-05-04', timestamp '2026-05-04',
        300.00, 300.00, 'F', 0, 10613, NULL, 1, 'CAIXA', 12.0, 11.5, NULL, NULL);

-- Company 3: eleven products and seven services, the second and sixth with income tax.
INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,
                                         valor_total, icms, ipi, codigo_situacao_tributaria, irrf, iss)
SELECT 1061100 + g, 10611, 'P', (10610 + (g - 1) % 3 + 1)::text,
       CASE WHEN g = 3 THEN 'Alcatra bovina resfriada em peças embaladas a vácuo, caixa de 20 kg'
            ELSE concat('Corte bovino ', g) END,
       'KG', 10, 10, 60.00, 600.00, 12, 0, '000', 0, 0
  FROM generate_series(1, 11) g
UNION ALL
SELECT 1061120 + g, 10611, 'S', NULL,
       CASE WHEN g = 4 THEN 'Desossa de dianteiro e traseiro com separação dos cortes nobres, toalete e embalagem a vácuo por peça'
            ELSE concat('Serviço de embalagem ', g) END,
       'UN', 1, 0, 150.00, 150.00, 0, 0, NULL, CASE WHEN g IN (2, 6) THEN 1.5 ELSE 0 END, 5
  FROM generate_series(1, 7) g;
INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                        imposto_debitado, observacoes)
VALUES (1061101, 10611, 1, 1, 5101, 6600.00, 12, 792.00, 'Venda de produção'),
       (1061102, 10611, 11, 1, NULL, 1050.00, 5, 52.50, 'ISS dos serviços');

-- Company 4: three products for the Desquallin and Siblo forms.
INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,
                                         valor_total, icms, ipi, codigo_situacao_tributaria)
VALUES (1061201, 10612, 'P', '10611', 'Alcatra bovina resfriada em peças de 4 kg', 'KG', 25, 25, 30.00, 750.00, 12, 0, '000'),
       (1061202, 10612, 'P', '10612', 'Acém bovino congelado', 'KG', 25, 25, 25.50, 637.50, 12, 0, '000'),
       (1061203, 10612, 'P', '10613', 'Bucho bovino congelado', 'KG', 25, 25, 21.00, 525.00, 12, 0, '000');
INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                        imposto_debitado, observacoes)
VALUES (1061201, 10612, 1, 1, 5101, 1912.50, 12, 229.50, 'Venda de produção');

-- Company 7: sixteen goods rows and the two lines of the remark make 18 body rows.
INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,
                                         valor_total, icms, ipi, ipi_valor, codigo_situacao_tributaria)
SELECT 1061300 + g, 10613, 'P', (10610 + (g - 1) % 3 + 1)::text, concat('Picanha maturada, peça ', g),
       CASE WHEN g % 4 = 0 THEN 'CX' ELSE 'KG' END, g, 10 * g, 10.00, 100.00 * g, 12, 0, 0, '000'
  FROM generate_series(1, 16) g
UNION ALL
SELECT 1061400 + k, 10613 + k, 'P', '10612', 'Acém bovino congelado', 'KG', 12, 12, 25.00, 300.00, 12, 0, 0, '000'
  FROM generate_series(1, 2) k;

INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, sequencial_especie_titulo,
                                      data_vencimento, valor, codigo_empresa)
SELECT n.seq * 100 + g, concat(lpad(n.numero::text, 6, '0'), '-', g), 10611,
       timestamp '2026-06-04' + make_interval(days => 30 * g), round(n.total / n.titulos, 2), n.empresa
  FROM (VALUES (10611, 1061, 3, 3, 7650.00), (10612, 1062, 4, 5, 1912.50)) n(seq, numero, empresa, titulos, total),
       generate_series(1, n.titulos) g;
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT t.sequencial_titulo_receber, trunc(t.sequencial_titulo_receber / 100)
  FROM kaldo_fin.titulo_receber t WHERE t.sequencial_titulo_receber BETWEEN 1061101 AND 1061299;
