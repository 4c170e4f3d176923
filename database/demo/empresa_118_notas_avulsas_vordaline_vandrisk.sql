-- Demo data of the stand-alone forms that number a note and commit it before
-- composing it (Vordaline, VordalineNovo, Vandrisk): company 118, whose note
-- sequence stands at 999999; two cooperative rural properties, one with its
-- district, city, state and CNPJ and one without; an agricultural property;
-- tax types 3 and above; notes of 8, 9, 14 and 15 item rows, one with a
-- 56-character ICMS remark, one of a foreign customer ("EX") and one with
-- services and withheld taxes.
--   kaldo-host --imprime ex_impressao_nota_avulsa_vordaline --notas 11803,11804 --propriedade 11801
--   kaldo-host --imprime ex_ImpressaoNotaAvulsaVordalineNovo --notas 11805,11806 --propriedade 11802
-- The Vandrisk form has no export (another firm's stand-alone form hands it
-- its runs); its notes are 11801, 11802 and 11807.

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, uf, cidade)
VALUES (118, 'Cooperativa Vordaline', 'RO', 'Vilhena')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (118, 999999)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_fis.tipo_imposto (codigo_tipo_imposto, descricao)
VALUES (3, 'PIS'), (4, 'COFINS'), (5, 'CSLL'), (6, 'IRRF')
ON CONFLICT (codigo_tipo_imposto) DO NOTHING;
-- The remark's destination is the customer's state region.
INSERT INTO kaldo_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('RO', 'RO', 1)
ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = COALESCE(kaldo_mat.estado.codigo_regiao_uf, 1);

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (11801, 'VENDA COOPERADO');
INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (11801, 'DP', 'DUPLICATA COOPERADO');

INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, ativa, nome, tipo_entidade, endereco, numero, bairro,
                                cidade, uf, cep, fone, rg_inscricao, cpf_cnpj)
VALUES (11801, 11801, 1, 'Laticínios Guaporé Ltda', 'J', 'Av. Major Amarante', '1180', 'Centro', 'Vilhena', 'RO',
        '76980-118', '(69) 3321-1180', '00.118.010-1', '11.801.180/0001-18'),
       (11802, 11802, 1, 'Queijos del Beni SRL', 'E', 'Calle Bolívar', '18', 'Centro', 'Trinidad', 'EX',
        NULL, NULL, NULL, NULL),
       (11803, 11803, 1, 'Transportes Cone Sul Ltda', 'J', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, uf, cidade, endereco,
                               numero, bairro, cep, fone, inscricao_estadual)
VALUES (11801, 11801, 'Laticínios Guaporé Ltda', 'J', '11801180000118', 'RO', 'Vilhena', 'Av. Major Amarante',
        '1180', 'Centro', '76980118', '(69) 3321-1180', '00118010'),
       (11802, 11802, 'Queijos del Beni SRL', 'E', NULL, 'EX', 'Trinidad', 'Calle Bolívar', '18', 'Centro', '0000',
        '591 3 4621', 'BENI-18');

INSERT INTO kaldo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, bairro, cidade, cep, uf, cnpj,
                                          inscricao_estadual, inscricao_produtor)
VALUES (11801, 'Fazenda Santa Luzia', 'Linha 118, lote 4', 'Gleba Corumbiara', 'Chupinguaia', '76990000', 'RO',
        '11801180000299', '00118020', 'PR-118.01'),
       (11802, 'Sítio Água Boa', 'Linha 4, km 12', NULL, NULL, '76990100', NULL, NULL, NULL, 'PR-118.02');
INSERT INTO kaldo_agr.propriedade_rural (id_propriedade_rural, id_entidade, nome, inscricao_estadual, endereco,
                                         cidade, uf, cep)
VALUES (11803, 11801, 'Chácara Pimenta Bueno', '00118030', 'Estrada da Chácara, km 3', 'Pimenta Bueno', 'RO',
        '76970000');

INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, endereco, numero, cidade, uf, cgc,
                                      inscricao_estadual, telefone, id_entidade)
VALUES (11801, 'Transportes Cone Sul Ltda', 'Rodovia BR 364', 'km 11', 'Vilhena', 'RO', '11803180000103',
        '00118040', '(69) 3322-1180', 11803);

INSERT INTO kaldo_ven.grupo_icms (sequencial_grupo_icms) VALUES (11801);
INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido,
                                       destino, codigo_situacao_tributaria, observacao)
SELECT 11801, 11801, 11801, codigo_regiao_uf, '000', 'ICMS diferido conforme artigo 18 do regulamento estadual'
  FROM kaldo_mat.estado WHERE uf = 'RO';
-- Products 11801 to 11816; the first carries the tax group of the remark and a product remark.
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, sequencial_grupo_icms, observacao)
SELECT 11800 + g, (11800 + g)::text, CASE WHEN g = 1 THEN 11801 END,
       CASE WHEN g = 1 THEN 'Manter refrigerado entre 2 e 8 graus, consumir em ate 30 dias apos a entrega' END
  FROM generate_series(1, 16) g;

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem, situacao, codigo_cliente,
                                  sequencial_categoria_pedido, id_propriedade_rural, data_emissao, data_saida,
                                  total_produtos, valor_total, tipo_frete, frete, sequencial_transportadora,
                                  placa_veiculo, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido,
                                  observacoes_corpo, valor_ipi)
SELECT n.seq, n.numero, 118, 'M', 'G', n.cliente, 11801, n.propriedade, timestamp '2026-06-15',
       timestamp '2026-06-16 07:30:00', 40.00 * n.itens * (n.itens + 1) / 2, 40.00 * n.itens * (n.itens + 1) / 2 + 20.00,
       'C', 20.00, 11801, 'NDR1B18', n.itens, 'CAIXAS', 12.5 * n.itens, 12.0 * n.itens,
       'Produto de cooperado: entrega na propriedade indicada', 0
  FROM (VALUES (11801, 1181, 11801, NULL::numeric, 8), (11802, 1182, 11801, NULL, 9),
               (11803, 1183, 11801, NULL, 14), (11804, 1184, 11801, NULL, 15),
               (11805, 1185, 11801, NULL, 2), (11806, 1186, 11802, NULL, 2),
               (11807, 1187, 11801, 11803, 3))
       n(seq, numero, cliente, propriedade, itens);

-- Products; the remark's product only on note 11805 (and Vandrisk's 11807).
INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,
                                         valor_total, icms, ipi, ipi_valor, codigo_situacao_tributaria)
SELECT n.seq * 100 + g, n.seq, 'P',
       (CASE WHEN n.seq IN (11805, 11807) AND g = 1 THEN 11801 ELSE 11801 + g END)::text,
       concat('Queijo minas frescal cooperado ', g), 'KG', 4 * g, 4 * g, 10.00, 40.00 * g, 17,
       CASE WHEN g % 2 = 0 THEN 10 END, CASE WHEN g % 2 = 0 THEN 4.00 * g ELSE 0 END, '000'
  FROM (VALUES (11801, 8), (11802, 9), (11803, 14), (11804, 15), (11805, 2), (11806, 2), (11807, 3)) n(seq, itens),
       generate_series(1, n.itens) g;
-- Note 11807's services and its withheld taxes.
INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, descricao,
                                         quantidade, valor_unitario, valor_total, iss)
VALUES (1180750, 11807, 'S', 'Análise laboratorial do leite cru refrigerado', 1, 350.00, 350.00, 5),
       (1180751, 11807, 'S', 'Assistência técnica na propriedade: visita do veterinário, coleta de amostras do rebanho e orientação sobre a ordenha higiênica', 1, 500.00, 500.00, 5);
INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, aliquota,
                                        imposto_debitado)
VALUES (1180701, 11807, 3, 0.65, 5.53), (1180702, 11807, 4, 3.00, 25.50), (1180703, 11807, 1, 17.00, 40.80);

INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, sequencial_especie_titulo,
                                      data_vencimento, valor, codigo_empresa)
VALUES (1180401, '001184-1', 11801, timestamp '2026-07-15', 2410.00, 118),
       (1180402, '001184-2', 11801, timestamp '2026-08-14', 2410.00, 118),
       (1180701, '001187-1', 11801, timestamp '2026-07-15', 1090.00, 118);
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
VALUES (1180401, 11804), (1180402, 11804), (1180701, 11807);
