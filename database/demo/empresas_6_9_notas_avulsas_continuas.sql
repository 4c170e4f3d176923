-- Demo data of the stand-alone invoices continued over pages, on the short
-- Tonskelfarn form and on the Jorpalenz printer text: typed notes (ORIGEM 'M')
-- of companies 6 and 9 with 12, 24, 25, 26, 34 and 60 item rows, titles (two
-- of one date and value, one without date) and the four discount types.
--   kaldo-host --imprime ex_impressao_nota_avulsa_nastrel_continuo --notas 10503   (26 rows: two pages)
--   kaldo-host --imprime ex_impressao_nota_avulsa_nastrel_dorphane --notas 10501,10502
--   kaldo-host --imprime ex_impressao_nota_avulsa_nastrel_volmiter --notas 10506    (company 9, seven titles)
--   kaldo-host --imprime ex_ImpressaoNotaAvulsaLostrevinGomplertavis --notas 10504,10505
--   kaldo-host --imprime ex_ImpressaoNotaAvulsaTonskelfarn --notas 10508            (12 rows)
--   kaldo-host --imprime ex_impressao_nota_avulsa_jorpalenz --notas 10507          (to the "PRN" port)

INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, uf, cidade, endereco, numero,
                               bairro, cep, inscricao_estadual)
VALUES (10501, 10401, 'Açougue Boi Bravo Ltda', 'J', '10410410000104', 'MT', 'Cuiabá', 'Rua das Flores', '104',
        'Centro', '78005-104', '13.104.104-1');

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem, situacao, codigo_cliente,
                                  sequencial_categoria_pedido, data_emissao, data_saida, total_produtos, valor_total,
                                  tipo_frete, frete, sequencial_transportadora, placa_veiculo, quantidade_volumes,
                                  especie_volumes, peso_bruto, peso_liquido, observacoes_corpo, observacoes_adicionais)
SELECT n.seq, n.numero, n.empresa, 'M', 'G', 10501, 10401, timestamp '2026-03-10', timestamp '2026-03-10',
       n.itens * 510.00, n.itens * 510.00, n.frete, CASE n.frete WHEN 'C' THEN 45.00 ELSE 0 END, 10401, 'QAB1C05',
       n.itens, 'CAIXAS', n.itens * 20.5, n.itens * 20.0, n.corpo, 'Pedido do cliente 105/2026'
  FROM (VALUES (10501, 1051, 6, 24, 'F', NULL), (10502, 1052, 6, 25, 'C', NULL),
               (10503, 1053, 6, 26, 'C', 'Produto mantido sob refrigeração'),
               (10504, 1054, 6, 34, 'F', NULL), (10505, 1055, 6, 60, 'F', 'Carga lacrada, lacre 105'),
               (10506, 1056, 9, 8, 'F', NULL), (10507, 1057, 6, 7, 'F', 'Entregar na câmara fria 2'),
               (10508, 1058, 6, 12, 'F', NULL)) n(seq, numero, empresa, itens, frete, corpo);

INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, icms,
                                         ipi, codigo_situacao_tributaria)
SELECT n.seq * 100 + g, n.seq, (10400 + (g - 1) % 3 + 1)::text,
       CASE WHEN g % 10 = 5 THEN 'Picanha bovina resfriada, embalada a vácuo em peças de 1,2 kg, caixa ' || g
            ELSE 'Contrafilé bovino congelado, caixa ' || g END,
       'KG', 20, 20, 25.50, 510.00, 12, 0, '000'
  FROM (VALUES (10501, 24), (10502, 25), (10503, 26), (10504, 34), (10505, 60), (10506, 8), (10507, 7), (10508, 12))
       n(seq, itens),
       generate_series(1, n.itens) g;

INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, sequencial_especie_titulo,
                                      data_vencimento, valor, codigo_empresa, sequencial_nota_saida)
SELECT n.seq * 100 + g, concat(lpad(n.numero::text, 6, '0'), '-', g), 10401,
       timestamp '2026-04-10' + make_interval(days => 30 * g), round(n.total / n.titulos, 2), n.empresa, n.seq
  FROM (VALUES (10501, 1051, 6, 2, 12240.00), (10503, 1053, 6, 5, 13260.00), (10504, 1054, 6, 8, 17340.00),
               (10506, 1056, 9, 7, 4080.00), (10508, 1058, 6, 4, 6120.00)) n(seq, numero, empresa, titulos, total),
       generate_series(1, n.titulos) g;
-- Jorpalenz: two titles of one date and value print as one line, the third has no date ("C/APRES").
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, sequencial_especie_titulo,
                                      data_vencimento, valor, codigo_empresa, sequencial_nota_saida)
VALUES (1050701, '001057-1', 10401, timestamp '2026-04-10', 1500.00, 6, 10507),
       (1050702, '001057-2', 10401, timestamp '2026-04-10', 1500.00, 6, 10507),
       (1050703, '001057-3', 10401, NULL, 570.00, 6, 10507);
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT t.sequencial_titulo_receber, t.sequencial_nota_saida
  FROM kaldo_fin.titulo_receber t WHERE t.sequencial_titulo_receber BETWEEN 1050101 AND 1050899;

INSERT INTO kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
VALUES (1050701, 10507, 'PR', 2, 71.40), (1050702, 10507, 'ES', 1.5, 53.55), (1050703, 10507, 'CO', 0, 10.00),
       (1050704, 10507, 'TR', 5, 178.50);
