-- Demo data of the Pelgravone return form: two returns of one customer, the
-- first of 19 item rows over two pages (entry number 20, three referenced
-- notes with their volumes, its remarks), the second of 12 rows (entry
-- number 10, so it prints first) with an ICMS remark under one item.
--   kaldo-host --imprime ex_impressao_nota_devolucao_pelgravone --notas 117001,117002

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, ativa, descricao, operacao, serie, especie)
VALUES (117001, 1, 'Venda atacado', 'V', '1', 'NF');
INSERT INTO kaldo_mat.estado (uf, codigo_regiao_uf) VALUES ('GO', 2) 
    -- A state stored earlier without its region takes this one: the items'
    -- tax rows are joined by it.
    ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = COALESCE(kaldo_mat.estado.codigo_regiao_uf, excluded.codigo_regiao_uf);
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, descricao)
SELECT 1202, 'DEVOLUCAO DE VENDA', 'Devolução de venda de produção do estabelecimento'
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.natureza_operacao WHERE codigo_natureza_operacao = 1202);
INSERT INTO kaldo_ven.grupo_icms (sequencial_grupo_icms) VALUES (117001), (117002);
INSERT INTO kaldo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido,
                                       destino, codigo_situacao_tributaria, aliquota, observacao)
SELECT g.grupo, g.grupo, 117001, e.codigo_regiao_uf, g.cst, g.aliquota, g.obs
  FROM kaldo_mat.estado e
 CROSS JOIN (VALUES (117001, '000', 12, NULL),
                    (117002, '040', NULL, 'Isento conforme art. 7' || chr(13) || chr(10) || 'do regulamento do ICMS')) g(grupo, cst, aliquota, obs)
 WHERE e.uf = 'GO';
INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, codigo_classificacao)
VALUES (117001, '02013000', 'A');

INSERT INTO kaldo_ven.entidade (id_entidade, ativa, codigo_entidade, nome, tipo_entidade, uf)
VALUES (117001, 1, 117001, 'Frigorífico Serra Dourada Ltda', 'J', 'GO');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco, numero, bairro, cep, cidade, uf,
                               cgc, inscricao_estadual, tipo_pessoa, fone)
VALUES (117001, 117001, 'Frigorífico Serra Dourada Ltda', 'Avenida Anhanguera', '1170', 'Setor Central',
        '74043010', 'Goiânia', 'GO', '11700100000155', '10.117.001-2', 'J', '(62) 3212-1170');
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, endereco, numero, cidade, uf, cgc,
                                      inscricao_estadual, placa_veiculo)
VALUES (117001, 'Expresso Cerrado Transportes', 'Rodovia BR-153', 'km 2', 'Aparecida de Goiânia', 'GO',
        '11700200000120', '10.117.002-0', 'KGO1A17');

INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, codigo_unidade_medida,
                               id_classificacao_fiscal, sequencial_grupo_icms)
SELECT 117000 + g, (1170 + g)::text, 'Corte bovino resfriado nº ' || g, 'KG', 117001,
       CASE WHEN g = 3 THEN 117002 ELSE 117001 END
  FROM generate_series(1, 19) g;

-- (return, entry number, notes, rows)
CREATE TEMPORARY TABLE demo_devolucao_117 (id int, entrada int, notas int, itens int, observacao text);
INSERT INTO demo_devolucao_117 VALUES
  (117001, 20, 3, 19, 'Carga devolvida por quebra da cadeia de frio.' || chr(13) || chr(10) || 'Laudo 117/2026 anexo.'),
  (117002, 10, 1, 12, NULL);

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                  sequencial_categoria_pedido, data_emissao, quantidade_volumes)
SELECT d.id * 10 + k, 71700 + (d.id - 117000) * 10 + k, 117, 117001, 117001,
       timestamp '2026-02-10' + make_interval(days => k), 4 * k
  FROM demo_devolucao_117 d, generate_series(1, d.notas) k;
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, desconto)
SELECT d.id * 100 + g, d.id * 10 + 1, 117000 + g, g, 42.5, 0
  FROM demo_devolucao_117 d, generate_series(1, d.itens) g;
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, data_emissao,
                                    data_entrada, total_produtos, valor_total, descontos, frete, despesas_acessorias,
                                    tipo_frete, especie_volumes, peso_bruto, peso_liquido, sequencial_transportadora,
                                    situacao, especie, serie)
SELECT d.id, d.entrada, 117, 117001, timestamp '2026-03-12', timestamp '2026-03-13 10:45:00',
       s.total, s.total + 80, 0, 80, 0, 'F', 'CAIXAS', s.peso + 12, s.peso, 117001, 'F', 'NF', '1'
  FROM demo_devolucao_117 d
 CROSS JOIN LATERAL (SELECT sum(g * 42.5) total, sum(g * 10) peso FROM generate_series(1, d.itens) g) s;
INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                          codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado)
SELECT d.id * 10 + 1, d.id, 1, 1, 1202, n.total_produtos, 12, round(n.total_produtos * 0.12, 2)
  FROM demo_devolucao_117 d JOIN kaldo_mat.nota_entrada n ON n.sequencial_nota_entrada = d.id;
INSERT INTO kaldo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao, observacao)
SELECT d.id, d.id, 'G', d.observacao FROM demo_devolucao_117 d;
INSERT INTO kaldo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT d.id * 10 + k, d.id, d.id * 10 + k FROM demo_devolucao_117 d, generate_series(1, d.notas) k;
INSERT INTO kaldo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
                                              quantidade, peso, valor_unitario)
SELECT d.id * 100 + g, d.id * 10 + 1, 117000 + g, g, 10 * g, 42.5
  FROM demo_devolucao_117 d, generate_series(1, d.itens) g;
DROP TABLE demo_devolucao_117;
