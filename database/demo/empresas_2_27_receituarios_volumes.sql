-- Demo data of the invoiced-notes screen's side outputs (keys 32700-32799):
-- company 2 ("AGRI") with load list 32701, whose two printed notes sell
-- prescribed products for soy and maize to a rural property ("&Receituário"
-- asks for one of the two agronomists with an open registration, "&Ordem
-- Entrega" prints the property's address and postal code and the driver's
-- CPF); company 27 ("OUTR") with load list 32711 and two generated notes
-- whose volumes "&Alterar Volumes" edits; category 32702 makes the document
-- without fiscal validity (one of company 27's notes is of it).

INSERT INTO kaldo_mat.unidade_medida (codigo_unidade_medida, descricao)
VALUES ('LT', 'Litro'), ('KG', 'Quilo'), ('HA', 'Hectare'), ('GL', 'Galão'), ('SC', 'Saco')
ON CONFLICT (codigo_unidade_medida) DO NOTHING;
INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida)
VALUES (32701, 'Herbicida glifosato', 'LT'), (32702, 'Fungicida triazol', 'KG');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, quantidade_caixa,
                               metodo_conversao, codigo_unidade_medida, unidade)
VALUES (32701, '32701', 'Glifosato 480 galão 20 L', 32701, 20, 'M', 'GL', 'GL'),
       (32702, '32702', 'Glifosato 480 litro', 32701, 1, 'M', 'LT', 'LT'),
       (32703, '32703', 'Triazol WG saco 5 kg', 32702, 5, 'M', 'SC', 'SC'),
       (32704, '32704', 'Triazol WG quilo', 32702, 1, 'M', 'KG', 'KG');

INSERT INTO kaldo_agr.cultura (id_cultura, descricao) VALUES (32701, 'Soja'), (32702, 'Milho');
INSERT INTO kaldo_agr.praga (id_praga, nome_comum, nome_cientifico)
VALUES (32701, 'Buva', 'Conyza bonariensis'), (32702, 'Ferrugem asiática', 'Phakopsora pachyrhizi');
INSERT INTO kaldo_agr.forma_aplicacao (id_forma_aplicacao, descricao) VALUES (32701, 'Terrestre'), (32702, 'Aérea');
INSERT INTO kaldo_agr.receituario (id_receituario, sequencial_produto, id_cultura, id_praga, id_forma_aplicacao,
                                   nome_comercial, dosagem, unidade_medida_dosagem, unidade_medida_area,
                                   numero_aplicacao, formulacao, concentracao, epoca_aplicacao, intervalo_seguranca,
                                   manejo, recomendacao)
VALUES (32701, 32702, 32701, 32701, 32701, 'Glifosato 480 SL', 2.5, 'LT', 'HA', 1, 'Concentrado solúvel',
        '480 g/L', 'Pré-plantio, plantas daninhas até 15 cm', '30 dias',
        'Aplicar com bico leque 110.02.' || chr(10) || 'Vazão de 150 L/ha.' || chr(10) ||
        'Não aplicar com ventos acima de 10 km/h.',
        'Usar luvas, máscara e avental impermeável.' || chr(10) || 'Devolver as embalagens vazias lavadas.'),
       (32702, 32704, 32702, 32702, 32702, 'Triazol WG', 0.4, 'KG', 'HA', 2, 'Granulado dispersível',
        '250 g/kg', 'Início dos sintomas', '20 dias',
        'Reaplicar após 15 dias se persistirem os sintomas.',
        'Não reentrar na lavoura antes de 24 horas.');
INSERT INTO kaldo_agr.agronomo (id_agronomo, nome, cpf, endereco, bairro, cidade, uf, crea, visto)
VALUES (32701, 'Ana Paula Ribeiro', '123.456.789-01', 'Rua das Palmeiras, 310', 'Centro', 'Rondonópolis', 'MT',
        'CREA-MT 12345/D', 'MT-3201'),
       (32702, 'Bruno Carvalho Lima', '987.654.321-00', 'Avenida Goiânia, 45', 'Vila Aurora', 'Rondonópolis', 'MT',
        'CREA-MT 67890/D', 'MT-3202');
INSERT INTO kaldo_agr.agronomo_art (id_agronomo_art, id_agronomo, numero_art, encerrado)
VALUES (32701, 32701, 2025000101, 0), (32702, 32702, 2024000877, 1), (32703, 32702, 2025000102, 0);
INSERT INTO kaldo_agr.propriedade_rural (id_propriedade_rural, nome, endereco, cidade, uf, cep, complemento)
VALUES (32701, 'Fazenda Santa Rita', 'Rodovia BR-163, km 120', 'Rondonópolis', 'MT', '78740-000',
        'BR-163 sentido Cuiabá, entrada à direita após o posto');

INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, tipo_entidade, cpf_cnpj)
VALUES (32701, 1, 'João Batista Moura', 'F', '321.654.987-00');
INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, nome, id_entidade)
VALUES ('MOTORISTA_32701', 32701, 'João Batista Moura', 32701);

INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, ativa, descricao, operacao, serie, especie,
                                        gera_doc_sem_validade_fiscal, vencimento_nota)
VALUES (32701, 1, 'Venda de insumos', 'V', '1', 'NF', 0, 'V'),
       (32702, 1, 'Venda sem validade fiscal', 'V', '1', 'NF', 1, 'V');

INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, distribuir,
                                placa_veiculo, codigo_motorista)
VALUES (32701, 2, timestamp '2025-01-14', timestamp '2025-01-14', 'F', 'N', 'AGR3270', 32701),
       (32711, 27, timestamp '2025-01-14', timestamp '2025-01-14', 'F', 'N', NULL, NULL);
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
                              codigo_representante, id_especie_cobranca, sequencial_categoria_pedido, situacao)
VALUES (32701, 8701, 32701, 2, 32503, 32501, 32501, 32701, 'F'),
       (32702, 8702, 32701, 2, 32503, 32501, 32501, 32701, 'F'),
       (32711, 8711, 32711, 27, 32501, 32501, 32501, 32701, 'F'),
       (32712, 8712, 32711, 27, 32502, 32501, 32501, 32702, 'F');
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, sequencial_romaneio,
                                  codigo_empresa, codigo_cliente, sequencial_categoria_pedido, origem, situacao,
                                  valor_total, total_produtos, serie, especie, data_emissao, data_saida,
                                  id_propriedade_rural, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido)
VALUES (32701, 1301, 32701, 32701, 2, 32503, 32701, 'R', 'I', 3600.00, 3600.00, '1', 'NF', timestamp '2025-01-14',
        timestamp '2025-01-14', 32701, 5, 'GALÕES', 110, 100),
       (32702, 1302, 32702, 32701, 2, 32503, 32701, 'R', 'I', 2400.00, 2400.00, '1', 'NF', timestamp '2025-01-14',
        timestamp '2025-01-14', 32701, 8, 'SACOS', 41, 40),
       (32711, 2701, 32711, 32711, 27, 32501, 32701, 'R', 'G', 850.00, 850.00, '1', 'NF', timestamp '2025-01-14',
        timestamp '2025-01-14', NULL, 10, 'CAIXAS', 210, 200),
       (32712, 2702, 32712, 32711, 27, 32502, 32702, 'R', 'G', 420.00, 420.00, '1', 'NF', timestamp '2025-01-14',
        timestamp '2025-01-14', NULL, 4, 'CAIXAS', 85, 80);
INSERT INTO kaldo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (27, 2702)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor,
                                  utiliza_selo_fiscal, travar_fat_valor_divergente)
VALUES (27, 0, 2, 2, 0, 0) ON CONFLICT (codigo_empresa) DO NOTHING;

-- Note 1301: 5 galões of 20 L for soy (100 L over 2,5 L/ha = 40 ha); note 1302:
-- 8 sacos of 5 kg for maize and a litre of herbicide sold without culture.
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   valor_unitario, id_cultura)
VALUES (32701, 32701, 32701, 5, 720, 32701), (32702, 32702, 32703, 8, 290, 32702),
       (32703, 32702, 32702, 1, 80, NULL),
       (32711, 32711, 32702, 10, 85, NULL), (32712, 32712, 32702, 4, 105, NULL);
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, valor_unitario, peso, sequencial_item_pedido)
VALUES (32701, 32701, 32701, 5, 720, 100, 32701), (32702, 32702, 32703, 8, 290, 40, 32702),
       (32703, 32702, 32702, 1, 80, 1, 32703),
       (32711, 32711, 32702, 10, 85, 10, 32711), (32712, 32712, 32702, 4, 105, 4, 32712);
