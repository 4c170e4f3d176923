-- Demo data of the Vordaline return forms: returns of company 1153, whose
-- note sequence stands at 1999999 (the next number skips 2000000 and prints
-- "000001"), of 20 and 25 item rows, the first on a rural property without
-- CNPJ and phone (the customer's print), the second on one with both and
-- the return's own remarks and its 22nd row with the ICMS rule's remark line.
-- These forms number every unprinted return, whatever controla_formulario says.
--   kaldo-host --imprime ex_impressao_nota_devolucao_vordaline --notas 115301,115302
-- With the Fendrowalkery returns (13 and 14 rows; 115103's company has no sequence row):
--   kaldo-host --imprime ex_ImpressaoNotaDevolucaoVordalineNovo --notas 115101,115102,115103
-- Uses the customer, carrier, category and ICMS groups of the Nastrel returns' demo.

INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1153, 1999999)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, codigo_unidade_medida,
                               classificacao_fiscal, sequencial_grupo_icms)
SELECT 115300 + g, (15300 + g)::text, 'Corte suíno congelado nº ' || g, 'KG', '02032900',
       CASE WHEN g = 22 THEN 111002 ELSE 111001 END
  FROM generate_series(1, 25) g;

INSERT INTO kaldo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, bairro, cidade,
                                          cep, uf, cnpj, inscricao_estadual, telefone)
VALUES (115301, 'Fazenda Santa Clara', 'Rodovia MT-130, km 42', 'Zona Rural', 'Primavera do Leste',
        '78850000', 'MT', NULL, NULL, NULL),
       (115302, 'Granja Três Irmãos', 'Estrada Vicinal 7, lote 15', 'Assentamento', 'Lucas do Rio Verde',
        '78455000', 'MT', '31222333000144', '13.312.223-3', '(65) 3549-7788');

-- The returns: (id, products, property, remark).
CREATE TEMPORARY TABLE demo_devolucao_1153 (id int, itens int, propriedade int, observacao text);
INSERT INTO demo_devolucao_1153 VALUES
  (115301, 20, 115301, NULL),
  (115302, 25, 115302, 'Devolução parcial: caixas com embalagem violada na conferência da doca 4, conforme laudo 2291 '
                       || 'anexo; temperatura registrada de -12 °C na chegada ao cliente.');

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                  sequencial_categoria_pedido, data_emissao)
SELECT d.id * 10 + 1, 63000 + (d.id - 115300), 1153, 111001, 111001, timestamp '2026-05-04'
  FROM demo_devolucao_1153 d;
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, desconto, aliquota_ipi, valor_ipi)
SELECT d.id * 100 + g, d.id * 10 + 1, 115300 + g, g, 17.9, 0,
       CASE WHEN g % 2 = 1 THEN 10 END, CASE WHEN g % 2 = 1 THEN round(g * 17.9 * 0.10, 2) END
  FROM demo_devolucao_1153 d, generate_series(1, d.itens) g;
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, data_emissao,
                                    data_entrada, total_produtos, valor_total, descontos, frete, despesas_acessorias,
                                    tipo_frete, especie_volumes, peso_bruto, peso_liquido, sequencial_transportadora,
                                    situacao, especie, serie, id_propriedade_rural)
SELECT d.id, 5300 + (d.id - 115300), 1153, 111001, timestamp '2026-05-11', timestamp '2026-05-12 14:35:00',
       s.total, s.total + 95, 0, 95, 0, 'C', 'CAIXAS', s.peso + 20, s.peso, 111001, 'F', 'NF', '1', d.propriedade
  FROM demo_devolucao_1153 d
 CROSS JOIN LATERAL (SELECT sum(g * 17.9) total, sum(2 * g) peso FROM generate_series(1, d.itens) g) s;

INSERT INTO kaldo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao, observacao)
SELECT d.id, d.id, 'G', d.observacao FROM demo_devolucao_1153 d;
INSERT INTO kaldo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT d.id * 10 + 1, d.id, d.id * 10 + 1 FROM demo_devolucao_1153 d;
INSERT INTO kaldo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto,
                                              quantidade, peso, valor_unitario)
SELECT d.id * 100 + g, d.id * 10 + 1, 115300 + g, g, 2 * g, 17.9
  FROM demo_devolucao_1153 d, generate_series(1, d.itens) g;
DROP TABLE demo_devolucao_1153;
