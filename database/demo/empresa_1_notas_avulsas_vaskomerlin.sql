-- Demo data of the Vaskomerlin stand-alone form: two typed notes of company 1,
-- one of 14 items with a lot-controlled product that has a remark (two forms,
-- the carried total, the packaging declaration in place of the additional
-- remarks) and one of 13 items that fits one form with its additional remarks.
--   kaldo-host --imprime ex_impressao_nota_avulsa_vaskomerlin --notas 11301,11302
-- The demo keeps controla_formulario at 1: the notes print their typed numbers.

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, uf, cidade)
VALUES (1, 'Vaskomerlin Defensivos Ltda', 'MT', 'Cuiabá')
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (11301, 'VENDA AVULSA VASKOMERLIN');

INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, ativa, nome, tipo_entidade, endereco, numero, bairro,
                                cidade, uf, cep, fone, rg_inscricao, cpf_cnpj)
VALUES (11301, 11301, 1, 'Cooperativa Agrícola Chapadão', 'J', 'Av. dos Pioneiros', '1130', 'Centro', 'Sorriso', 'MT',
        '78890-113', '(66) 3544-1130', '13.113.010-1', '11.301.130/0001-13');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, uf, cidade)
VALUES (11301, 11301, 'Cooperativa Agrícola Chapadão', 'J', '11301130000113', 'MT', 'Sorriso');

INSERT INTO kaldo_mat.material (codigo_material, nome, utiliza_lote_validade)
VALUES (11301, 'Herbicida sistêmico 20 L', 'S'), (11302, 'Adubo foliar 1 L', 'N');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, codigo_material, observacao)
VALUES (11301, '11301', 11301, 'Registro MAPA 11301. Lote e validade no rótulo'),
       (11302, '11302', 11302, NULL);

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem, situacao, codigo_cliente,
                                  sequencial_categoria_pedido, data_emissao, data_saida, total_produtos, valor_total,
                                  tipo_frete, frete, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido,
                                  observacoes_corpo, observacoes_adicionais)
SELECT n.seq, n.numero, 1, 'M', 'G', 11301, 11301, timestamp '2026-06-15', timestamp '2026-06-16',
       45.00 * n.itens * (n.itens + 1) / 2, 45.00 * n.itens * (n.itens + 1) / 2, 'C', 0, n.itens, 'GALOES',
       21.0 * n.itens, 20.0 * n.itens, 'Aplicação conforme receituário agronômico', n.adicionais
  FROM (VALUES (11301, 38201, 14, 'Não impressa: a declaração de embalagem toma o lugar'),
               (11302, 38202, 13, 'Entrega no armazém da cooperativa, portão 3, das 7 às 17 horas'))
       n(seq, numero, itens, adicionais);

INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,
                                         valor_total, icms, ipi, codigo_situacao_tributaria)
SELECT n.seq * 100 + g, n.seq, 'P', CASE WHEN n.seq = 11301 AND g = 1 THEN '11301' ELSE '11302' END,
       CASE WHEN n.seq = 11301 AND g = 1 THEN 'Herbicida sistêmico em galão de 20 litros'
            ELSE concat('Adubo foliar ', g) END,
       'UN', g, 20 * g, 45.00, 45.00 * g, 12, 0, '000'
  FROM (VALUES (11301, 14), (11302, 13)) n(seq, itens), generate_series(1, n.itens) g;

INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, data_vencimento, valor, codigo_empresa)
SELECT 1130100 + t, concat('38201-', t), timestamp '2026-07-15' + (t - 1) * interval '30 days', 1000.00, 1
  FROM generate_series(1, 2) t;
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT 1130100 + t, 11301 FROM generate_series(1, 2) t;
