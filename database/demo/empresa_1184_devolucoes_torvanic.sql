-- Demo data of the Torvanic return form (company 1184, Manaus): four returns
-- whose notes come from orders of a category that validates SUFRAMA.
--   1184001: 14 products and the customer's SUFRAMA line (15 rows, one page);
--   1184002: 14 products, an 'SF' 7 % and a PR discount line, the ES discount
--            left out (16 rows, two pages); its carrier's CNPJ is ".";
--   1184003: a foreign customer ('E'), 30 products and a CO discount (31 rows,
--            three pages), no carrier, eight notes of which six print;
--   1184004: a SUFRAMA customer whose code expired before the note (no line,
--            no ICMS rate), a carrier without CNPJ.
-- The first product is billed by its order item in boxes with its own
-- description; the second, a unit product, by weight.
--   kaldo-host --imprime ex_impressao_nota_devolucao_torvanic --notas 1184001,1184002,1184003,1184004

-- The printed mark stores each entry number as the company's last note number.
INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1184, 0) ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, ativa, descricao, operacao, serie, especie, valida_suframa)
VALUES (1184001, 1, 'Venda Zona Franca', 'V', '1', 'NF', 1);
INSERT INTO kaldo_mat.estado (uf, codigo_regiao_uf) VALUES ('AM', 1), ('EX', 9) 
    -- A state stored earlier without its region takes this one: the items'
    -- tax rows are joined by it.
    ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = COALESCE(kaldo_mat.estado.codigo_regiao_uf, excluded.codigo_regiao_uf);
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, descricao)
SELECT 1202, 'DEVOLUCAO DE VENDA', 'Devolução de venda de produção do estabelecimento'
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.natureza_operacao WHERE codigo_natureza_operacao = 1202);
-- The sale's nature and its reverse; the foreign sale's reverse has a first decimal.
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, descricao, codigo_natureza_reversa)
VALUES (5118, 'VENDA ZFM', 'Venda para a Zona Franca de Manaus', 1202),
       (7118, 'VENDA EXTERIOR', 'Venda para o exterior', 3201.5);
INSERT INTO kaldo_ven.grupo_icms (sequencial_grupo_icms) VALUES (1184001);
INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido,
                                       destino, codigo_situacao_tributaria, aliquota, codigo_natureza_operacao)
SELECT 1184000 + row_number() OVER (ORDER BY e.uf), 1184001, 1184001, e.codigo_regiao_uf,
       CASE e.uf WHEN 'EX' THEN '041' ELSE '000' END, CASE e.uf WHEN 'EX' THEN 0 ELSE 12 END,
       CASE e.uf WHEN 'EX' THEN 7118 ELSE 5118 END
  FROM kaldo_mat.estado e WHERE e.uf IN ('AM', 'EX');
INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, codigo_classificacao)
VALUES (1184001, '02013000', '0201');

INSERT INTO kaldo_ven.entidade (id_entidade, ativa, codigo_entidade, nome, tipo_entidade, uf)
VALUES (1184001, 1, 1184001, 'Distribuidora Amazonas Frios Ltda', 'J', 'AM'),
       (1184002, 1, 1184002, 'Mercado Rio Negro Ltda', 'J', 'AM'),
       (1184003, 1, 1184003, 'Andes Food Import S.A.', 'E', 'EX'),
       (1184004, 1, 1184004, 'Casa de Carnes Tarumã Ltda', 'J', 'AM');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco, numero, bairro, cep, cidade, uf,
                               cgc, inscricao_estadual, tipo_pessoa, fone, suframa, data_validade_suframa)
VALUES (1184001, 1184001, 'Distribuidora Amazonas Frios Ltda', 'Avenida Djalma Batista', '1184', 'Chapada',
        '69050010', 'Manaus', 'AM', '11840100000110', '04.118.401-0', 'J', '(92) 3184-0001', '200118401', timestamp '2027-12-31'),
       (1184002, 1184002, 'Mercado Rio Negro Ltda', 'Rua Barroso', '84', 'Centro',
        '69010050', 'Manaus', 'AM', '11840200000120', '04.118.402-0', 'J', '(92) 3184-0002', '200118402', timestamp '2025-12-31'),
       (1184003, 1184003, 'Andes Food Import S.A.', 'Avenida Larco', '1184', 'Miraflores',
        NULL, 'Lima', 'EX', NULL, NULL, 'E', '+51 1 418 4000', NULL, NULL),
       (1184004, 1184004, 'Casa de Carnes Tarumã Ltda', 'Avenida do Turismo', '4', 'Tarumã',
        '69041010', 'Manaus', 'AM', '11840400000140', '04.118.404-0', 'J', '(92) 3184-0004', NULL, NULL);
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, endereco, numero, cidade, uf, cgc,
                                      inscricao_estadual, placa_veiculo)
VALUES (1184001, 'Transportes Encontro das Águas', 'Rua do Porto', '11', 'Manaus', 'AM', '11840500000150', '04.118.405-0', 'PHX1A84'),
       (1184002, 'Balsa Rio Madeira', 'Estrada da Ponta Negra', 's/n', 'Manaus', 'AM', '.', NULL, 'NOX2B84'),
       (1184003, 'Carreto Zona Leste', 'Rua Itacoatiara', '30', 'Manaus', 'AM', NULL, NULL, 'JXT3C84');

INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, codigo_unidade_medida,
                               id_classificacao_fiscal, sequencial_grupo_icms)
SELECT 1184000 + g, (18400 + g)::text, 'Corte bovino congelado nº ' || g, CASE WHEN g = 2 THEN 'UN' ELSE 'KG' END,
       1184001, 1184001
  FROM generate_series(1, 30) g;

-- (return, entry number, customer, carrier, notes, products)
CREATE TEMPORARY TABLE demo_devolucao_1184 (id int, entrada int, cliente int, transportadora int, notas int, itens int);
INSERT INTO demo_devolucao_1184 VALUES
  (1184001, 118401, 1184001, 1184001, 1, 14),
  (1184002, 118402, 1184004, 1184002, 1, 14),
  (1184003, 118403, 1184003, NULL, 8, 30),
  (1184004, 118404, 1184002, 1184003, 1, 5);

INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido)
SELECT d.id * 10 + k, d.id * 10 + k, 1184, d.cliente, 1184001
  FROM demo_devolucao_1184 d, generate_series(1, d.notas) k;
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, sequencial_pedido,
                                  sequencial_categoria_pedido, data_emissao, quantidade_volumes)
SELECT d.id * 10 + k, 84000 + (d.id - 1184000) * 10 + k, 1184, d.cliente, d.id * 10 + k, 1184001,
       timestamp '2026-02-10' + make_interval(days => k), 2 * k
  FROM demo_devolucao_1184 d, generate_series(1, d.notas) k;
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, desconto)
SELECT d.id * 100 + g, d.id * 10 + 1, 1184000 + g, g, 18.4, 0
  FROM demo_devolucao_1184 d, generate_series(1, d.itens) g;
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   valor_unitario, unidade_medida_faturamento, descricao_faturamento)
SELECT d.id * 100 + g, d.id * 10 + 1, 1184000 + g, g, 18.4,
       CASE g WHEN 1 THEN 'CX' WHEN 2 THEN 'KG' END,
       CASE g WHEN 1 THEN 'Picanha congelada cx 10 kg' END
  FROM demo_devolucao_1184 d, generate_series(1, d.itens) g;
INSERT INTO kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
VALUES (1184001, 11840021, 'SF', 7, 92.74), (1184002, 11840021, 'PR', 2, 26.5), (1184003, 11840021, 'ES', 1, 13.25),
       (1184004, 11840031, 'CO', 1.5, 128.34);
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, data_emissao,
                                    data_entrada, total_produtos, valor_total, descontos, frete, despesas_acessorias,
                                    tipo_frete, especie_volumes, peso_bruto, peso_liquido, sequencial_transportadora,
                                    situacao, especie, serie)
SELECT d.id, d.entrada, 1184, d.cliente, timestamp '2026-03-12', timestamp '2026-03-13 10:45:00',
       s.total, s.total + 60, 0, 60, 0, 'C', 'CAIXAS', s.peso + 25, s.peso, d.transportadora, 'F', 'NF', '1'
  FROM demo_devolucao_1184 d
 CROSS JOIN LATERAL (SELECT sum(g * 10 * 18.4) total, sum(g * 10) peso FROM generate_series(1, d.itens) g) s;
INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                          codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado)
SELECT d.id * 10 + 1, d.id, 1, 1, 1202, n.total_produtos, 12, round(n.total_produtos * 0.12, 2)
  FROM demo_devolucao_1184 d JOIN kaldo_mat.nota_entrada n ON n.sequencial_nota_entrada = d.id;
INSERT INTO kaldo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao)
SELECT d.id, d.id, 'G' FROM demo_devolucao_1184 d;
INSERT INTO kaldo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT d.id * 10 + k, d.id, d.id * 10 + k FROM demo_devolucao_1184 d, generate_series(1, d.notas) k;
INSERT INTO kaldo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
                                              quantidade, peso, valor_unitario)
SELECT d.id * 100 + g, d.id * 10 + 1, 1184000 + g, g, 10 * g, 18.4
  FROM demo_devolucao_1184 d, generate_series(1, d.itens) g;
DROP TABLE demo_devolucao_1184;
