-- Demo data of the stand-alone invoices on the Nastrel family's forms: typed
-- notes (ORIGEM 'M') of companies 1, 2, 4, 5, 6 and 15, with and without SIF;
-- customers of kinds J, F and E, one note on a rural property; a carrier and
-- none; descriptions of 50, 51, 151 and 201 characters; 0 to 6 titles (one
-- without species); tax rows; a note already printed ('I') and one that is
-- not typed ('A'). kaldo-host --imprime ex_impressao_nota_avulsa_nastrel
-- --notas 10401,10402,10403,10404 prints them; 10405 (company 4) goes to the
-- Zaferu form and 10406 (company 5) to the Quelmo form.

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, sif)
VALUES (15, 'Nastrel Alimentos Ltda - Unidade Quinze', '1515') ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE kaldo_fis.empresa SET sif = '6606' WHERE codigo_empresa = 6 AND sif IS NULL;
INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
VALUES (1, 0), (2, 0), (4, 0), (5, 0), (6, 0), (15, 0) ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (10401, 'DP', 'DUPLICATA AVULSA');
INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (10401, 'VENDA AVULSA');

INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, ativa, nome, tipo_entidade, endereco, numero, bairro,
                                cidade, uf, cep, fone, rg_inscricao, cpf_cnpj)
VALUES (10401, 10401, 1, 'Açougue Boi Bravo Ltda', 'J', 'Rua das Flores', '104', 'Centro', 'Cuiabá', 'MT',
        '78005-104', '(65) 3333-1041', '13.104.104-1', '10.410.410/0001-04'),
       (10402, 10402, 1, 'José Antônio da Silva', 'F', 'Av. Brasil', '1042', 'Jardim Imperial', 'Várzea Grande', 'MT',
        '78110-104', '(65) 3333-1042', '10.402', '104.104.104-02'),
       (10403, 10403, 1, 'Foreign Meats Inc.', 'E', 'Main Street', '1043', 'Downtown', 'Miami', 'EX',
        '33101', '+1 305 104 1043', NULL, NULL);
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, uf, cidade)
VALUES (10401, 10401, 'Açougue Boi Bravo Ltda', 'J', '10410410000104', 'MT', 'Cuiabá'),
       (10402, 10402, 'José Antônio da Silva', 'F', '10410410402', 'MT', 'Várzea Grande'),
       (10403, 10403, 'Foreign Meats Inc.', 'E', NULL, 'EX', 'Miami');

INSERT INTO kaldo_fin.cidade (codigo_cidade, codigo, nome, uf) VALUES (910401, 910401, 'Rondonópolis', 'MT');
INSERT INTO kaldo_fin.cep (cep, logradouro, codigo_cidade, cidade, uf) VALUES ('78700-104', 'Estrada Rural', 910401, 'Rondonópolis', 'MT');
INSERT INTO kaldo_pec.propriedade_rural (id_propriedade_rural, descricao, endereco, numero, cep, inscricao_produtor,
                                         id_entidade)
VALUES (10401, 'Fazenda Santa Fé', 'Estrada da Fazenda Santa Fé', 'km 12', '78700-104', 'PR-104.104', 10402);

INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, endereco, numero, cidade, uf, cgc,
                                      inscricao_estadual, telefone)
VALUES (10401, 'Transportes Rápido Cerrado Ltda', 'Rodovia BR 364', 'km 104', 'Rondonópolis', 'MT',
        '10410410001099', '13.410.410-9', '(66) 3421-1040');

INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)
VALUES (10401, 'A', '0201.30.00'), (10402, 'B', '0202.30.00'), (10403, 'C', '0206.29.90');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
                               id_classificacao_fiscal)
VALUES (10401, '10401', 'Picanha bovina resfriada', 'KG', 10401),
       (10402, '10402', 'Contrafilé bovino congelado', 'KG', 10402),
       (10403, '10403', 'Miúdos bovinos congelados', 'KG', 10403);

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem, situacao, codigo_cliente,
                                  sequencial_categoria_pedido, id_propriedade_rural, data_emissao, data_saida,
                                  total_produtos, valor_total, tipo_frete, frete, sequencial_transportadora,
                                  placa_veiculo, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido,
                                  observacoes_corpo, observacoes_adicionais)
VALUES (10401, 1041, 6, 'M', 'G', 10401, 10401, NULL, timestamp '2026-03-05', timestamp '2026-03-05',
        2550.00, 2550.00, 'C', 35.00, 10401, 'QAB1C04', 12, 'CAIXAS', 105.5, 100.0,
        'Produto mantido sob refrigeração', 'Pedido do cliente 104/2026'),
       (10402, 1042, 1, 'M', 'G', 10402, 10401, 10401, timestamp '2026-03-05', timestamp '2026-03-06',
        1275.50, 1275.50, 'F', 80.00, NULL, NULL, 4, 'FARDOS', 52.0, 50.0, NULL,
        'Entrega na propriedade rural do comprador, pela estrada vicinal, antes das dez horas da manhã'),
       (10403, 1043, 15, 'M', 'G', 10403, 10401, NULL, timestamp '2026-03-05', timestamp '2026-03-05',
        98765.43, 98765.43, 'F', 0, 10401, 'QAB1C05', 200, 'CAIXAS', 2100.0, 2000.0, NULL, NULL),
       (10404, 1044, 2, 'M', 'I', 10401, 10401, NULL, timestamp '2026-03-04', timestamp '2026-03-04',
        300.00, 300.00, 'F', 0, NULL, NULL, 1, 'CAIXA', 10.0, 9.5, NULL, NULL),
       (10405, 1045, 4, 'M', 'G', 10401, 10401, NULL, timestamp '2026-03-05', timestamp '2026-03-05',
        1530.00, 1530.00, 'F', 0, 10401, 'QAB1C06', 6, 'CAIXAS', 62.0, 60.0, NULL, 'Carga lacrada'),
       (10406, 1046, 5, 'M', 'G', 10402, 10401, NULL, timestamp '2026-03-05', timestamp '2026-03-05',
        765.00, 765.00, 'F', 0, NULL, NULL, 3, 'CAIXAS', 31.0, 30.0, NULL, NULL),
       (10407, 1047, 6, 'A', 'G', 10401, 10401, NULL, timestamp '2026-03-05', timestamp '2026-03-05',
        10.00, 10.00, 'F', 0, NULL, NULL, 1, 'CAIXA', 1.0, 1.0, NULL, NULL);

INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, icms,
                                         ipi, codigo_situacao_tributaria)
VALUES (1040101, 10401, '10401', 'Picanha bovina resfriada, embalada a vácuo, peça 1,2', 'KG', 50, 50, 25.50, 1275.00, 12, 0, '000'),
       (1040102, 10401, '10402', 'Contrafilé bovino congelado', 'KG', 50, 50, 25.50, 1275.00, 12, 0, '000'),
       (1040201, 10402, '10403', rpad('Miúdos bovinos congelados, caixa de vinte quilos, ', 201, 'lote 104 '), 'KG', 50, 50, 25.51, 1275.50, 7, 0, '020'),
       (1040301, 10403, '10401', rpad('Picanha bovina resfriada para exportação, ', 151, 'contêiner 104 '), 'KG', 2000, 2000, 49.382715, 98765.43, 0, 0, '041'),
       (1040401, 10404, '10402', rpad('Contrafilé bovino congelado em caixas de 25 kg', 50, '.'), 'KG', 12, 12, 25.00, 300.00, 12, 0, '000'),
       (1040501, 10405, '10401', 'Picanha bovina resfriada', 'KG', 30, 30, 25.50, 765.00, 12, 0, '000'),
       (1040502, 10405, '10402', 'Contrafilé bovino congelado', 'KG', 30, 30, 25.50, 765.00, 12, 0, '000'),
       (1040601, 10406, '10403', 'Miúdos bovinos congelados', 'KG', 30, 30, 25.50, 765.00, 12, 0, '000'),
       (1040701, 10407, '10401', 'Picanha bovina resfriada', 'KG', 1, 1, 10.00, 10.00, 12, 0, '000');

INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                        imposto_debitado, observacoes)
VALUES (1040101, 10401, 1, 1, 5101, 2550.00, 12, 306.00, 'Venda de produção do estabelecimento'),
       (1040201, 10402, 1, 1, 5101, 1275.50, 7, 89.29, 'Redução de base'),
       (1040202, 10402, 1, 1, 6101, 100.00, 12, 12.00, NULL);

INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, sequencial_especie_titulo,
                                      data_vencimento, valor, codigo_empresa)
SELECT n.seq * 100 + g, concat(lpad(n.numero::text, 6, '0'), '-', g),
       CASE WHEN n.seq = 10401 AND g = 3 THEN NULL ELSE 10401 END,
       timestamp '2026-04-05' + make_interval(days => 30 * g), round(n.total / n.titulos, 2), n.empresa
  FROM (VALUES (10401, 1041, 6, 3, 2550.00), (10403, 1043, 15, 6, 98765.43), (10404, 1044, 2, 1, 300.00),
               (10405, 1045, 4, 5, 1530.00), (10406, 1046, 5, 4, 765.00)) n(seq, numero, empresa, titulos, total),
       generate_series(1, n.titulos) g;
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT t.sequencial_titulo_receber, trunc(t.sequencial_titulo_receber / 100)
  FROM kaldo_fin.titulo_receber t WHERE t.sequencial_titulo_receber BETWEEN 1040101 AND 1040699;
