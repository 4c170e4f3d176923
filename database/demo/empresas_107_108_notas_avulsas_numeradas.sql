-- Demo data of the stand-alone forms that number a note at print time
-- (Calmquin, Fendrowalkery, Saltremond): company 107, whose note sequence
-- stands at 999999, and company 108 without a sequence row; typed notes of
-- 11, 12, 14, 15 and 27 item rows, one with a 41- and a 201-character
-- description, one on a rural property with its own description and
-- district, one of a foreign customer and one already printed ('I').
--   kaldo-host --imprime ex_impressao_nota_avulsa_calmquin --notas 10704,10705
--   kaldo-host --imprime ex_impressao_nota_avulsa_fendrowalkery --notas 10701,10702
--   kaldo-host --imprime ex_impressao_nota_avulsa_saltremond --notas 10703,10706
-- The forms take the company's next number when controla_formulario is 0;
-- the demo keeps it at 1, so they print and write back the typed number (and
-- the sequence takes it).

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, uf, cidade)
VALUES (107, 'Frigorífico Calmquin Ltda', 'MS', 'Campo Grande'), (108, 'Frigorífico Saltremond SA', 'MS', 'Dourados')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (107, 999999)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (10701, 'VENDA AVULSA NUMERADA');
INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (10701, 'DP', 'DUPLICATA NUMERADA');

INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, ativa, nome, tipo_entidade, endereco, numero, bairro,
                                cidade, uf, cep, fone, rg_inscricao, cpf_cnpj)
VALUES (10701, 10701, 1, 'Casa de Carnes Pantanal Ltda', 'J', 'Av. Afonso Pena', '1070', 'Centro', 'Campo Grande',
        'MS', '79002-070', '(67) 3321-1070', '28.107.010-7', '10.701.070/0001-07'),
       (10702, 10702, 1, 'Antônio Ferreira', 'F', 'Rua Quinze de Novembro', '72', 'Vila Nova', 'Dourados', 'MS',
        '79800-072', '(67) 3421-0702', '28.107.020-2', '107.020.702-07'),
       (10703, 10703, 1, 'Carnes del Paraguay SA', 'E', 'Avenida Mariscal López', '1703', 'Centro', 'Asunción', 'EX',
        NULL, NULL, NULL, NULL),
       (10704, 10704, 1, 'Transportadora Boiadeira Ltda', 'J', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, uf, cidade)
VALUES (10701, 10701, 'Casa de Carnes Pantanal Ltda', 'J', '10701070000107', 'MS', 'Campo Grande'),
       (10702, 10702, 'Antônio Ferreira', 'F', '10702070207', 'MS', 'Dourados'),
       (10703, 10703, 'Carnes del Paraguay SA', 'E', NULL, 'EX', 'Asunción');

INSERT INTO kaldo_pec.propriedade_rural (id_propriedade_rural, descricao, bairro, endereco, numero, cep,
                                         inscricao_produtor, id_entidade)
VALUES (10701, 'Fazenda Rio Negro', 'Distrito de Piraputanga', 'Estrada MS 450', 'km 17', '79002-070',
        'PR-107.010', 10702);

INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, endereco, numero, cidade, uf, cgc,
                                      inscricao_estadual, telefone, id_entidade)
VALUES (10701, 'Transportadora Boiadeira Ltda', 'Rodovia BR 163', 'km 470', 'São Gabriel do Oeste', 'MS',
        '10704070000104', '28.107.040-4', '(67) 3295-1070', 10704);

-- Notes with their typed numbers (printed as they stand while controla_formulario is not 0).
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem, situacao, codigo_cliente,
                                  sequencial_categoria_pedido, id_propriedade_rural, data_emissao, data_saida,
                                  total_produtos, valor_total, tipo_frete, frete, sequencial_transportadora,
                                  placa_veiculo, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido,
                                  observacoes_corpo, observacoes_adicionais)
SELECT n.seq, n.numero, n.empresa, 'M', n.situacao, n.cliente, 10701, n.propriedade, timestamp '2026-06-08',
       timestamp '2026-06-09', 90.00 * n.itens * (n.itens + 1) / 2, 90.00 * n.itens * (n.itens + 1) / 2 + 35.00,
       'F', 35.00, 10701, 'MSB1C07', n.itens, 'CAIXAS', 25.5 * n.itens, 24.0 * n.itens,
       'Carne mantida entre 0 e 4 °C durante o transporte', n.adicionais
  FROM (VALUES (10701, 1071, 107, 'G', 10701, NULL::numeric, 11, 'Entrega na doca 3'),
               (10702, 1072, 107, 'G', 10701, NULL, 12, NULL),
               (10703, 1073, 107, 'G', 10702, 10701, 14, 'Produtor rural: entrega na sede da fazenda'),
               (10704, 1074, 107, 'G', 10701, NULL, 15, 'Pedido 10704 com duas parcelas'),
               (10705, 1075, 107, 'G', 10701, NULL, 27, NULL),
               (10706, 1076, 107, 'G', 10703, NULL, 2, 'Exportação: documento do cliente estrangeiro em branco'),
               (10707, 1070, 107, 'I', 10701, NULL, 2, 'Nota já impressa: reimpressa com o seu número'),
               (10708, 1078, 108, 'G', 10701, NULL, 2, 'Empresa sem sequência de notas'))
       n(seq, numero, empresa, situacao, cliente, propriedade, itens, adicionais);

INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
                                         descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,
                                         valor_total, icms, ipi, codigo_situacao_tributaria)
SELECT n.seq * 100 + g, n.seq, (10700 + g)::text,
       CASE WHEN n.seq = 10704 AND g = 2 THEN 'Costela bovina resfriada em peça inteira.'
            WHEN n.seq = 10704 AND g = 5
            THEN concat('Dianteiro bovino com osso, resfriado, em quartos embalados individualmente, ',
                        'etiquetados por lote de abate, pesados na expedição, transportados em câmara fria ',
                        'a 0 °C e entregues na ordem da programação.')
            ELSE concat('Corte bovino resfriado ', g) END,
       'KG', 10 * g, 10 * g, 9.00, 90.00 * g, 12, 0, '000'
  FROM (VALUES (10701, 11), (10702, 12), (10703, 14), (10704, 15), (10705, 27), (10706, 2), (10707, 2), (10708, 2))
       n(seq, itens),
       generate_series(1, n.itens) g;

INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, sequencial_especie_titulo,
                                      data_vencimento, valor, codigo_empresa)
VALUES (1070401, '001074-1', 10701, timestamp '2026-07-08', 5417.50, 107),
       (1070402, '001074-2', 10701, timestamp '2026-08-07', 5417.50, 107),
       (1070701, '001070-1', 10701, timestamp '2026-07-08', 305.00, 107);
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
VALUES (1070401, 10704), (1070402, 10704), (1070701, 10707);
