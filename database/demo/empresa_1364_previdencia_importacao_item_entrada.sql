-- Demo of the incoming item editor's social-security withholding, import
-- data, trip expenses and storage remittances (company 1364, after
-- empresa_1364_distribuicao_item_entrada.sql). Keys 168001-168099.
--   Withholding tax types: 168001 for every category, 168002 only for the
--   demo category 136001 (rates may be typed), 168003 only for a category the
--   demo notes do not use. Supplier 168001 pays on gross revenue.
--   Company 1364 is a branch of head company 168001, whose judicial process
--   168001 has two suspensions.
--   Import category 168001 with note 168001 (one item of 1000.00, one addition
--   made by supplier 168002); states.
--   Three trip expenses of supplier 136001: 168001 (fuel of truck 137901),
--   168002, and 168003 on an account of company 1361.
--   Storage remittance 168001 to supplier 136001's entity with material
--   136302, and 168002 to another party (the entity of customer 136002).
INSERT INTO kaldo_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, permitir_todas_categorias,
            reinf_retencao_previdenciaria, reinf_aliquota_principal, reinf_aliquota_cprb, reinf_aliquota_15_anos,
            reinf_aliquota_20_anos, reinf_aliquota_25_anos, permitir_aliquotas_diversas)
VALUES (168001, 'INSS Retido Cessão de Mão de Obra', 1, 1, 1, 11, 3.5, 4, 3, 2, 0),
       (168002, 'INSS Retido Serviços Rurais', 1, 0, 1, 11, 3.5, 4, 3, 2, 1),
       (168003, 'INSS Retido Construção Civil', 1, 0, 1, 11, 3.5, 4, 3, 2, 0);
INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
                                              id_modelo_documento_efd, devolucao, imprime_nota_devolucao, frete, importacao)
VALUES (168001, 'Importação de Mercadorias', 'S', 136001, 0, 0, 0, 1),
       (168002, 'Serviços de Construção', 'N', 136055, 0, 0, 0, 0);
INSERT INTO kaldo_fis.tipo_imposto_categoria_entrada (sequencial_categoria_entrada, codigo_tipo_imposto) VALUES
  (136001, 168002), (168002, 168003);

INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, razao_social, cpf_cnpj, uf, tipo_entidade) VALUES
  (168001, 1, 'Serviços Gerais Receita Bruta', 'Serviços Gerais Receita Bruta Ltda', '16800100000101', 'SP', 'F'),
  (168002, 1, 'Trading Importadora', 'Trading Importadora S/A', '16800200000102', 'SP', 'F');
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao, previdencia_sobre_receita_bru)
VALUES (168001, 168001, 'Serviços Gerais Receita Bruta Ltda', '16800100000101', 'SP', 'A', 1),
       (168002, 168002, 'Trading Importadora S/A', '16800200000102', 'SP', 'A', 0);

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, codigo_pais, id_pais) VALUES
  (168001, 'Frigorífico Demonstração Matriz', '13640000000001', 'SP', 'Campinas', 55, 55);
INSERT INTO kaldo_fis.filial (codigo_empresa, codigo_empresa_filial, coligada) VALUES (168001, 1364, 0);
INSERT INTO kaldo_fis.reinf_processo (id_reinf_processo, codigo_empresa, numero_processo, codigo_tipo_processo,
            data_inicio_validade, data_fim_validade)
VALUES (168001, 168001, '50012345620264030001', 2, date '2026-01-01', NULL);
INSERT INTO kaldo_fis.reinf_processo_suspensao (id_reinf_processo_suspensao, id_reinf_processo, codigo_suspensao,
            codigo_indicativo_suspensao, data_decisao)
VALUES (168001, 168001, '1', '01', date '2026-02-10'), (168002, 168001, '2', '92', date '2026-05-20');

INSERT INTO kaldo_mat.estado (uf, nome) VALUES
  ('SP', 'São Paulo'), ('PR', 'Paraná'), ('SC', 'Santa Catarina'), ('RJ', 'Rio de Janeiro'), ('EX', 'Exterior')
ON CONFLICT (uf) DO UPDATE SET nome = COALESCE(kaldo_mat.estado.nome, excluded.nome);

INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, id_modelo_documento_efd, situacao, origem,
            conferida, valor_total, total_produtos, descontos, despesas_acessorias, frete, valor_ipi, substituicao_icms,
            valor_servico, senha, codigo_indice, tipo_frete, importada, tipo_documentos_relacionados, rateio_manual,
            voucher, voucher_utilizado)
VALUES (168001, 1364, 16801, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        136001, 168001, 136001, 'A', 'M', 'N', 1000.00, 1000.00, 0, 0, 0, 0, 0, 0, 16801, 1, 'C', 0, 'NE', 0, 0, 0);
INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
            quantidade_und, quantidade_conversao, valor_unitario, valor_unitario_item, valor_total, valor_mercadoria,
            codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, codigo_natureza_operacao, codigo_situacao_tributaria,
            situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, tipo_di, numero_di, uf_desembaraco,
            local_desembaraco, tpvia_transporte_intermediario, import_valor_adicional_renov, import_tipo_intermediador,
            import_id_entidade_inter, codigo_base_credito, codigo_tipo_credito, data_registro_di, id_entidade_exportador,
            data_desembaraco, base_calculo_importacao, despesas_aduaneiras, iof, valor_imposto_importacao)
VALUES (168001, 168001, 136302, 100, 100, 100, 10.00, 10.00, 1000.00, 1000.00, 136602, 'UN', 'UN', 3102, '040', 49, 70, 70, 0,
        '2612345678', 'SP', 'Porto de Santos', 1, 25.00, 2, 168002, 1, 1, date '2026-12-01', 136001, date '2026-12-05', 1000.00,
        80.00, 3.80, 140.00);
INSERT INTO kaldo_mat.item_entrada_adicao (id_item_entrada_adicao, sequencial_item_entrada, numero_adicao, codigo_fabricante,
            desconto)
VALUES (168001, 168001, 1, 168002, 12.50);

INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES
  (168001, 1361, '168001', 'Despesas de Viagem da Filial');
INSERT INTO kaldo_fis.cte_viagem (id_cte_viagem, codigo_empresa, data_viagem) VALUES
  (168001, 1364, timestamp '2026-12-15 07:30:00'), (168002, 1364, timestamp '2026-12-18 06:00:00');
INSERT INTO kaldo_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, descricao, codigo_fornecedor, id_bem,
            codigo_conta_contabil, codigo_objeto_custo, quantidade, despesa_valor)
VALUES (168001, 168001, 'Óleo diesel', 136001, 137901, 137901, 137901, 150, 900.00),
       (168002, 168001, 'Lavagem do caminhão', 136001, 137901, 137902, 137902, 0, 45.50),
       (168003, 168002, 'Estacionamento da filial', 136001, NULL, 168001, NULL, 0, 30.00);

INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf) VALUES
  (168001, 136001, 'Fornecedora de Embalagens Ltda', '12345678000195', 'SP');
INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, ativa, descricao, remessa_armazenagem) VALUES
  (168001, 1, 'Remessa para Armazenagem', 1), (168002, 1, 'Venda de Mercadorias', 0);
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, codigo_cliente, nota_saida, situacao, data_saida,
            sequencial_categoria_pedido)
VALUES (168001, 1364, 168001, 16801, 'I', date '2026-12-01', 168001),
       (168002, 1364, 136002, 16802, 'I', date '2026-12-02', 168001);
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade)
VALUES (168001, 168001, 136602, 100), (168002, 168002, 136602, 50);
