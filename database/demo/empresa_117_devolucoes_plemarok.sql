-- Demo data of the Plemarok return form: four returns of company 117, each
-- outgoing note with its order and an order item for each product.
--   117401: 11 rows on one sheet; the second item billed by the box under the
--           order item's own description; a 75-character ICMS remark.
--   117402: a SUFRAMA customer with a valid code: 9 items, the 'SF' 7 % and
--           PR discount lines (the ES one is not printed) and the SUFRAMA line,
--           12 rows over two sheets; no ICMS rate on the product rows.
--   117403: a SUFRAMA customer whose code expired: 22 rows over two sheets,
--           the last eight under a reverse nature with a first decimal; a
--           carrier whose CNPJ is ".".
--   117404: a foreign customer ('E'), four referenced notes (three print), a
--           carrier without CNPJ.
--   kaldo-host --imprime ex_impressao_nota_devolucao_plemarok --notas 117401,117402,117403,117404

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, ativa, descricao, operacao, serie, especie, valida_suframa)
VALUES (117401, 1, 'Venda interna', 'V', '1', 'NF', 0), (117402, 1, 'Venda Zona Franca', 'V', '1', 'NF', 1);
-- A state without a region joins no ICMS rule: the region is filled in where it is missing.
INSERT INTO kaldo_mat.estado (uf, codigo_regiao_uf) VALUES ('GO', 2), ('AM', 1), ('EX', 3)
    ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = COALESCE(kaldo_mat.estado.codigo_regiao_uf, excluded.codigo_regiao_uf);
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, descricao)
SELECT 1202, 'DEVOLUCAO DE VENDA', 'Devolução de venda de produção do estabelecimento'
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.natureza_operacao WHERE codigo_natureza_operacao = 1202);
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, descricao, codigo_natureza_reversa)
SELECT n.codigo, n.nome, n.nome, n.reversa
  FROM (VALUES (5174, 'VENDA DE PRODUCAO', 1202), (6174, 'VENDA A ZONA FRANCA', 2202.1)) n(codigo, nome, reversa)
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.natureza_operacao WHERE codigo_natureza_operacao = n.codigo);
INSERT INTO kaldo_ven.grupo_icms (sequencial_grupo_icms) VALUES (117401), (117402);
INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido,
                                       destino, codigo_situacao_tributaria, aliquota, observacao, codigo_natureza_operacao)
SELECT 117400 + row_number() OVER (ORDER BY g.grupo, c.categoria, r.regiao), g.grupo, c.categoria, r.regiao, g.cst,
       g.aliquota, g.obs, g.natureza
  FROM (SELECT DISTINCT codigo_regiao_uf regiao FROM kaldo_mat.estado WHERE uf IN ('GO', 'AM', 'EX')) r
 CROSS JOIN (VALUES (117401), (117402)) c(categoria)
 CROSS JOIN (VALUES (117401, '000', 12, 'ICMS diferido conforme o artigo 12 do anexo IX do regulamento do ICMS de GO',
                     5174),
                    (117402, '040', 7, NULL, 6174)) g(grupo, cst, aliquota, obs, natureza);
INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, codigo_classificacao)
VALUES (117401, '02023000', 'B');

INSERT INTO kaldo_ven.entidade (id_entidade, ativa, codigo_entidade, nome, tipo_entidade, uf)
VALUES (117401, 1, 117401, 'Casa de Carnes Planalto Ltda', 'J', 'GO'),
       (117402, 1, 117402, 'Supermercado Rio Negro Ltda', 'J', 'AM'),
       (117403, 1, 117403, 'Distribuidora Solimões Ltda', 'J', 'AM'),
       (117404, 1, 117404, 'Andes Food Importers S.A.', 'E', 'EX');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco, numero, bairro, cep, cidade, uf,
                               cgc, inscricao_estadual, tipo_pessoa, fone, suframa, data_validade_suframa)
VALUES (117401, 117401, 'Casa de Carnes Planalto Ltda', 'Rua 44', '174', 'Setor Norte Ferroviário', '74063010',
        'Goiânia', 'GO', '11740100000160', '10.117.401-5', 'J', '(62) 3224-1174', NULL, NULL),
       (117402, 117402, 'Supermercado Rio Negro Ltda', 'Avenida Djalma Batista', '1174', 'Chapada', '69050010',
        'Manaus', 'AM', '11740200000105', '04.117.402-1', 'J', '(92) 3642-1174', '201174020', timestamp '2026-12-31'),
       (117403, 117403, 'Distribuidora Solimões Ltda', 'Rua Recife', '17', 'Adrianópolis', '69057002',
        'Manaus', 'AM', '11740300000150', '04.117.403-0', 'J', '(92) 3584-1174', '201174030', timestamp '2025-06-30'),
       (117404, 117404, 'Andes Food Importers S.A.', 'Avenida Providencia', '1174', 'Providencia', NULL,
        'Santiago', 'EX', NULL, NULL, 'E', '+56 2 2333 1174', NULL, NULL);
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, endereco, numero, cidade, uf, cgc,
                                      inscricao_estadual, placa_veiculo)
VALUES (117401, 'Transportes Planalto Central', 'Rodovia GO-060', 'km 4', 'Trindade', 'GO', '11740500000177',
        '10.117.405-8', 'GOI1A74'),
       (117402, 'Balsa Amazonas Navegação', 'Porto da Ceasa', 's/n', 'Manaus', 'AM', '.', NULL, NULL),
       (117403, 'Carreteiro João Batista', 'Estrada do Aleixo', '50', 'Manaus', 'AM', NULL, NULL, 'JXB7A74');

INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, codigo_unidade_medida,
                               id_classificacao_fiscal, sequencial_grupo_icms)
SELECT 117400 + g, (17400 + g)::text, 'Corte bovino congelado nº ' || g, 'KG', 117401,
       CASE WHEN g > 14 THEN 117402 ELSE 117401 END
  FROM generate_series(1, 22) g;

-- (return, entry number, customer, category, carrier, notes, items)
CREATE TEMPORARY TABLE demo_devolucao_1174 (id int, entrada int, cliente int, categoria int, transportadora int,
                                             notas int, itens int);
INSERT INTO demo_devolucao_1174 VALUES
  (117401, 4401, 117401, 117401, 117401, 1, 11),
  (117402, 4402, 117402, 117402, 117401, 1, 9),
  (117403, 4403, 117403, 117402, 117402, 2, 22),
  (117404, 4404, 117404, 117401, 117403, 4, 2);

INSERT INTO kaldo_ven.pedido (sequencial_pedido, sequencial_categoria_pedido)
SELECT d.id * 10 + k, d.categoria FROM demo_devolucao_1174 d, generate_series(1, d.notas) k;
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                  sequencial_categoria_pedido, sequencial_pedido, data_emissao, quantidade_volumes)
SELECT d.id * 10 + k, 74000 + (d.id - 117400) * 10 + k, 117, d.cliente, d.categoria, d.id * 10 + k,
       timestamp '2026-02-16' + make_interval(days => k), 2 * k
  FROM demo_devolucao_1174 d, generate_series(1, d.notas) k;
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, desconto, codigo_unidade_medida)
SELECT d.id * 100 + g, d.id * 10 + 1, 117400 + g, g, 31.9, 0, CASE WHEN d.id = 117401 AND g = 2 THEN 'CX' END
  FROM demo_devolucao_1174 d, generate_series(1, d.itens) g;
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
                                   unidade_medida_faturamento, descricao_faturamento)
SELECT d.id * 100 + g, d.id * 10 + 1, 117400 + g,
       CASE WHEN d.id = 117401 AND g = 2 THEN 'CX' END,
       CASE WHEN d.id = 117401 AND g = 2 THEN 'Caixa de cortes especiais 10 x 1 kg' END
  FROM demo_devolucao_1174 d, generate_series(1, d.itens) g;
INSERT INTO kaldo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
VALUES (1174021, 1174021, 'SF', 7, 98.14), (1174022, 1174021, 'PR', 3, 42.06), (1174023, 1174021, 'ES', 2, 28.04);
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, data_emissao,
                                    data_entrada, total_produtos, valor_total, descontos, frete, despesas_acessorias,
                                    tipo_frete, especie_volumes, peso_bruto, peso_liquido, sequencial_transportadora,
                                    situacao, especie, serie)
SELECT d.id, d.entrada, 117, d.cliente, timestamp '2026-03-16', timestamp '2026-03-17 08:30:00',
       s.total, s.total + 60, 0, 60, 0, 'C', 'CAIXAS', s.peso + 9, s.peso, d.transportadora, 'F', 'NF', '1'
  FROM demo_devolucao_1174 d
 CROSS JOIN LATERAL (SELECT sum(g * 10 * 31.9) total, sum(g * 10) peso FROM generate_series(1, d.itens) g) s;
-- The ICMS base below the products' total, so the fiscal remarks print.
INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                          codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado)
SELECT d.id * 10 + 1, d.id, 1, 1, 1202, round(n.total_produtos * 0.9, 2), 12, round(n.total_produtos * 0.108, 2)
  FROM demo_devolucao_1174 d JOIN kaldo_mat.nota_entrada n ON n.sequencial_nota_entrada = d.id;
INSERT INTO kaldo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao)
SELECT d.id, d.id, 'G' FROM demo_devolucao_1174 d;
INSERT INTO kaldo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT d.id * 10 + k, d.id, d.id * 10 + k FROM demo_devolucao_1174 d, generate_series(1, d.notas) k;
INSERT INTO kaldo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
                                              quantidade, peso, valor_unitario)
SELECT d.id * 100 + g, d.id * 10 + 1, 117400 + g, g, 10 * g, 31.9
  FROM demo_devolucao_1174 d, generate_series(1, d.itens) g;
DROP TABLE demo_devolucao_1174;
