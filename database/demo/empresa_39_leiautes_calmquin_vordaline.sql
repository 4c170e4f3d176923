-- Demo data of the Calmquin, Fendrowalkery, Vordaline and Mirastelon forms:
-- company 39 ("OUTR", so the invoiced-notes screen hands its notes over in
-- the comma list), its note sequence at 999999 (the next number skips to
-- 1000001), a customer addressed through rural properties with and without
-- a CNPJ, notes of 10, 17, 18 and 21 item rows and an order billed by a
-- collection species ('CO'). Dates lie before the invoicing screen's searches.

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais, cgc, uf, cidade)
VALUES (39, 'Cooperativa Agroindustrial Vordaline', 'OUTR', 55, '39.390.390/0001-39', 'MT', 'Sorriso')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor,
                                  utiliza_selo_fiscal, travar_fat_valor_divergente, imprime_frete_nota, percentual_base,
                                  controla_numeracao_nota, serie)
VALUES (39, 0, 2, 2, 0, 0, 1, 0, 1, '2') ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (39, 999999)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, ativa, descricao, operacao, serie, especie,
                                        gera_doc_sem_validade_fiscal, vencimento_nota)
VALUES (39001, 1, 'Venda de grãos e carnes', 'V', '1', 'NF', 0, 'V');
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, impressao_vencimento_fat)
VALUES (39001, 'Carteira Vordaline', 'CA', 'V'), (39002, 'Cobrança bancária Vordaline', 'CO', 'V');
INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf) VALUES (39001, 'Sorriso', 'MT');
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade)
VALUES (39001, 1, 'Produtor João Pereira', 'F'), (39002, 1, 'Representante Vordaline', 'R');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, nome_cliente, endereco, numero,
                               bairro, cep, cgc, inscricao_estadual, tipo_pessoa, uf, codigo_cidade, cidade, fone)
VALUES (39001, 39001, 'João Pereira', 'João Pereira', 'João Pereira', 'Rua das Palmeiras', '390', 'Centro',
        '78890-000', '39039039039', '133900390', 'F', 'MT', 39001, 'Sorriso', '(66) 3544-3900');
INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, id_tipo_comissao, nome_fantasia)
VALUES (39001, 39002, 1, 'Rep. Vordaline');
INSERT INTO kaldo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, bairro, cidade, cep, uf, cnpj,
                                          inscricao_estadual)
VALUES (39001, 'Fazenda Boa Vista', 'Rodovia BR-163, km 740', 'Zona rural', 'Sorriso', '78890-970', 'MT',
        '39001001000190', '133900391'),
       (39002, 'Sítio Santa Luzia', 'Estrada Vicinal 9, km 12', 'Zona rural', 'Sorriso', '78890-980', 'MT', NULL,
        '133900392');
INSERT INTO kaldo_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo) VALUES (39001, 'V1');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, tipo_frete,
                               id_classificacao_fiscal, sequencial_grupo_icms, codigo_unidade_medida)
VALUES (39001, '3901', 'Picanha bovina resfriada', 'C', 37001, 39001, 'KG'),
       (39002, '3902', 'Contrafilé bovino resfriado', 'C', 37001, 39001, 'KG');

INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, distribuir)
VALUES (39001, 39, timestamp '2025-01-20', timestamp '2025-01-20', 'F', 'N');
-- Four orders and notes: 10, 17, 18 and 21 item rows; the last order is billed by collection.
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
                              codigo_representante, id_especie_cobranca, sequencial_categoria_pedido, situacao,
                              ordem_carregamento, pedido_cliente, numero_contrato)
SELECT 39000 + k, 9390 + k, 39001, 39, 39001, 39001, CASE WHEN k = 4 THEN 39002 ELSE 39001 END, 39001, 'F', k,
       CASE k WHEN 1 THEN 'S/N' WHEN 2 THEN '-' ELSE concat('PC-39', k) END, concat('CT-39/', k)
  FROM generate_series(1, 4) k;
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, sequencial_romaneio,
                                  codigo_empresa, codigo_cliente, sequencial_categoria_pedido, id_propriedade_rural,
                                  origem, situacao, valor_total, total_produtos, serie, especie, data_emissao,
                                  data_saida, tipo_frete, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido)
SELECT 39000 + k, 0, 39000 + k, 39001, 39, 39001, 39001, CASE k WHEN 1 THEN 39001 WHEN 2 THEN 39002 END,
       'R', 'G', r * 100.0, r * 100.0, '1', 'NF', timestamp '2025-01-20', timestamp '2025-01-20', 'C', r, 'CAIXAS',
       r * 10.5, r * 10.0
  FROM (VALUES (1, 10), (2, 17), (3, 18), (4, 21)) v (k, r);
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, peso)
SELECT 39000 + k * 100 + g, 39000 + k, 39001 + g % 2, 1, 10.00, 10.0
  FROM (VALUES (1, 10), (2, 17), (3, 18), (4, 21)) v (k, r), generate_series(1, r) g;
INSERT INTO kaldo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso, lote)
SELECT id_item_saida_produto, id_item_saida_produto, 10.0, concat('39L', id_item_saida_produto)
  FROM kaldo_ven.item_saida_produto WHERE sequencial_nota_saida BETWEEN 39001 AND 39004;
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, id_especie_cobranca,
                                      codigo_cliente, data_emissao, data_vencimento)
VALUES (39001, '0-1', 1050.00, 39002, 39001, timestamp '2025-01-20', timestamp '2025-02-19'),
       (39002, '0-2', 1050.00, 39002, 39001, timestamp '2025-01-20', timestamp '2025-03-21');
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
                                                     sequencial_pedido, titulo_adiantamento)
VALUES (39001, 39004, 39004, 0), (39002, 39004, 39004, 0);
INSERT INTO kaldo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)
SELECT 39000 + k, 39000 + k, 1, 1, 5101, r * 100.0, 12, r * 12.0, 'Tributação integral'
  FROM (VALUES (1, 10), (2, 17), (3, 18), (4, 21)) v (k, r);
