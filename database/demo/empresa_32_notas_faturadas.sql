-- Demo data of the invoiced-notes screen: company 32 ("FRIG") with a load
-- list whose notes are generated, printed, cancelled and denied, beside a
-- stand-alone note that is never listed, one order whose titles do not add up
-- to its note; a load list of company 2 ("AGRI"). Form numbers are
-- controlled, and the configured layouts are not built yet: printing shows
-- the dispatch's message. Dates lie before the invoicing screen's searches.

UPDATE kaldo.config_kaldo SET controla_formulario = 1, faturamento_manual = 0, exportacao_frete = 0,
       imprime_nota_saida = 'ex_impressao_nota_saida_quenida',
       imprime_duplicata = 'ex_impressao_duplicata_quenida';
UPDATE kaldo_rh.funcionario SET alterar_nota_saida = 1, cancelar_pedido = 1 WHERE username = 'KALDO_DEMO';

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, codigo_pais, cgc, sif, uf, cidade)
VALUES (32, 'Frigorífico Demonstração Filial Sinop', 'FRIG', 55, '11.222.333/0032-10', '3232', 'MT', 'Sinop');
UPDATE kaldo_fis.empresa SET cgc = COALESCE(cgc, cnpj) WHERE codigo_empresa = 2;
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor,
                                  utiliza_selo_fiscal, travar_fat_valor_divergente)
VALUES (32, 0, 2, 2, 0, 0) ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (32, 4105)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, ativa, descricao, operacao, serie, especie,
                                        gera_doc_sem_validade_fiscal, vencimento_nota)
VALUES (32501, 1, 'Venda de produção', 'V', '1', 'NF', 0, 'V');
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, impressao_vencimento_fat)
VALUES (32501, 'Carteira', 'CA', 'V'), (32502, 'Cobrança bancária', 'CO', 'V');
INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf) VALUES (32501, 'Sinop', 'MT');
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade)
VALUES (32501, 1, 'Casa de Carnes Teles Pires', 'C'), (32502, 1, 'Supermercado Norte', 'C'),
       (32503, 1, 'Cerealista Boa Safra', 'C'), (32504, 1, 'Representante Norte', 'R');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, nome_cliente, endereco, numero,
                               cgc, uf, codigo_cidade, cidade)
VALUES (32501, 32501, 'Casa de Carnes Teles Pires Ltda', 'Carnes Teles Pires', 'Teles Pires', 'Rua das Nogueiras',
        '1200', '32.501.000/0001-10', 'MT', 32501, 'Sinop'),
       (32502, 32502, 'Supermercado Norte S/A', 'Super Norte', 'Super Norte', 'Avenida dos Jacarandás', '45',
        '32.502.000/0001-20', 'MT', 32501, 'Sinop'),
       (32503, 32503, 'Cerealista Boa Safra Ltda', 'Boa Safra', 'Boa Safra', 'Rodovia MT-130, km 5', 's/n',
        '32.503.000/0001-30', 'MT', 32501, 'Sinop');
INSERT INTO kaldo_fin.representante (codigo_representante, id_entidade, id_tipo_comissao, nome_fantasia)
VALUES (32501, 32504, 1, 'Rep. Norte');

INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, numero_lacre, distribuir)
VALUES (32501, 32, timestamp '2025-01-10', timestamp '2025-01-10', 'F', '3250101', 'N'),
       (32502, 2, timestamp '2025-01-10', timestamp '2025-01-10', 'F', NULL, 'N');

INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
                              codigo_representante, id_especie_cobranca, sequencial_categoria_pedido, situacao)
SELECT 32500 + k, 8100 + k, r, e, c, 32501, especie, 32501, 'F'
  FROM (VALUES (1, 32501, 32, 32501, 32501), (2, 32501, 32, 32502, 32502), (3, 32501, 32, 32501, 32501),
               (4, 32501, 32, 32502, 32501), (5, 32501, 32, 32501, 32501), (6, 32501, 32, 32502, 32501),
               (7, 32502, 2, 32503, 32501), (8, 32502, 2, 32503, 32501)) v (k, r, e, c, especie);

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, sequencial_romaneio,
                                  codigo_empresa, codigo_cliente, sequencial_categoria_pedido, origem, situacao,
                                  valor_total, total_produtos, serie, especie, data_emissao, data_saida,
                                  observacoes, quantidade_volumes, peso_bruto, peso_liquido)
SELECT 32500 + k, nota, 32500 + k, r, e, c, 32501, o, s, v, v, '1', 'NF', timestamp '2025-01-10',
       timestamp '2025-01-10', NULL, vol, peso * 1.02, peso
  FROM (VALUES (1, 4101, 32501, 32, 32501, 'R', 'I', 18450.00, 30, 1230.0),
               (2, 4102, 32501, 32, 32502, 'R', 'C', 7320.40, 12, 488.0),
               (3, 4103, 32501, 32, 32501, 'R', 'R', 2210.00, 4, 147.3),
               (4, 4104, 32501, 32, 32502, 'R', 'G', 12980.75, 21, 865.4),
               (5, 4105, 32501, 32, 32501, 'R', 'G', 5400.50, 9, 360.0),
               (6, 4106, 32501, 32, 32502, 'M', 'G', 300.00, 1, 20.0),
               (7, 1201, 32502, 2, 32503, 'R', 'I', 9800.00, 40, 2000.0),
               (8, 1202, 32502, 2, 32503, 'R', 'G', 4100.00, 20, 1000.0)) v (k, nota, r, e, c, o, s, v, vol, peso);

INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, quantidade,
                                          valor_unitario, peso)
SELECT 32500 + k, 32500 + k, 1, 15, n.peso_liquido FROM generate_series(1, 8) k
  JOIN kaldo_mat.nota_saida n ON n.sequencial_nota_saida = 32500 + k;

-- The order of note 4105 has titles of 5.390,00 for a note of 5.400,50.
INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, id_especie_cobranca,
                                      codigo_cliente, data_emissao, data_vencimento)
VALUES (32501, '4105-1', 2695.00, 32501, 32501, timestamp '2025-01-10', timestamp '2025-02-07'),
       (32502, '4105-2', 2695.00, 32501, 32501, timestamp '2025-01-10', timestamp '2025-03-07'),
       (32503, '4104-1', 12980.75, 32502, 32502, timestamp '2025-01-10', timestamp '2025-02-07');
INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
                                                     sequencial_pedido, titulo_adiantamento)
VALUES (32501, 32505, 32505, 0), (32502, 32505, 32505, 0), (32503, 32504, 32504, 0);
