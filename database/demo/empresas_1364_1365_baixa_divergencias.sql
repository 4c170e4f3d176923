-- Demo of the divergence write-off, the approval workflow, the payment
-- protocol and the reclassification webhook of the incoming detail screen.
-- Company 1364 writes divergences off with a justification after a second
-- login of a listed user: KALDO_DEMO, with the demo cluster's password.
-- Company 1365 (new) writes them off through the workflow: its note 3751
-- (136751) has a warning and a pending submission, so the screen opens
-- locked. Closed note 3004 (136304) has two payable titles, the second one to
-- payee 136201 with a bank account and a salesperson (and an advance the
-- protocol leaves out). Open note 3705 (136705) has a composite-item stock
-- entry and a reception of its trays: closing it posts the reclassification
-- to the webhooks API the webhook demo registers. Keys 1365, 136751-136799.
UPDATE kaldo_mat.parametro_materiais SET permite_baixar_divergencia_ne = 1 WHERE codigo_empresa = 1364;
INSERT INTO kaldo_mat.parametro_materiais_usuario_cp (codigo_empresa, usuario) VALUES (1364, 'KALDO_DEMO');

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, codigo_pais, id_pais) VALUES
  (1365, 'Frigorífico Demonstração Workflow', '13650000000100', 'SP', 'Campinas', 55, 55);
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 1365);
INSERT INTO kaldo_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia, forma_baixar_divergencia)
VALUES (1365, 0, 1);
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor, fluxo_entrada)
VALUES (1365, 1, 2, 0, 'EN');
INSERT INTO kaldo_mat.parametro_materiais (codigo_empresa, codigo_material_servico) VALUES (1365, 136301);
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, id_modelo_documento_efd, situacao, origem, conferida,
            valor_total, total_produtos, descontos, despesas_acessorias, frete, valor_ipi, substituicao_icms, valor_servico, senha,
            codigo_indice, tipo_frete, importada, tipo_documentos_relacionados, rateio_manual, voucher, voucher_utilizado,
            justificativa_baixa_divergen)
VALUES (136751, 1365, 3751, '1', 'NF', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)), 136001,
        136001, 136001, 'V', 'M', 'N', 250.00, 250.00, 0, 0, 0, 0, 0, 0, 3751, 1, 'C', 0, 'NE', 0, 0, 0,
        'Preço negociado por telefone'),
       (136705, 1364, 3705, '1', 'NF', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)), 136001,
        136001, 136001, 'A', 'M', 'N', 100.00, 100.00, 0, 0, 0, 0, 0, 0, 3705, 1, 'C', 0, 'NE', 0, 0, 0, NULL);
INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
            quantidade_caixa, valor_unitario, valor_total, codigo_natureza_operacao)
VALUES (136751, 136751, 136604, 50, NULL, 5.00, 250.00, 1102),
       (136752, 136705, 136701, 10, 10, 10.00, 100.00, 1102);
INSERT INTO kaldo_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, tipo_divergencia,
            situacao, descricao, valor_a, valor_b)
VALUES (136751, 136751, 'A', 'PR', 'P', 'Preço unitário acima da ordem de compra', 5.00, 4.60);
INSERT INTO kaldo_mat.aprovacao_divergencia_workflow (id_aprovacao_diverg_workflow, sequencial_nota_entrada, data, usuario,
            situacao)
VALUES (136751, 136751, LOCALTIMESTAMP(0) - interval '1 hour', 'KALDO_DEMO', 'P');

UPDATE kaldo_mat.fornecedor SET codigo_banco = 237, codigo_agencia = '1234', digito_agencia = '5', conta_corrente_fornecedor = '98765',
       digito_conta_corrente = '4', nome_vendedor = 'Carlos Mendes'
 WHERE codigo_fornecedor = 136201;
INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (237, 'Banco Bradesco') ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_nota_entrada, codigo_favorecido,
            numero_titulo, data_emissao, data_vencimento, valor, origem, observacao)
VALUES (136751, 1364, 136304, NULL, '3004', date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '20 days', 320, 'M', 'Primeira parcela'),
       (136752, 1364, NULL, 136201, '3004/2', date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '50 days', 320, 'M', NULL),
       (136753, 1364, 136304, NULL, '3004A', date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '10 days', 50, 'A', 'Adiantamento');
INSERT INTO kaldo_mat.vencimentos_nota (id_vencimentos_nota, sequencial_titulo_pagar, valor, sequencial_nota_entrada)
VALUES (136752, 136752, 320, 136304);

INSERT INTO kaldo_fis.tipo_item_efd (id_tipo_item_efd) VALUES (136751);
UPDATE kaldo_mat.material SET id_tipo_item_efd = 136751 WHERE codigo_material = 136605;
INSERT INTO kaldo_mat.conta_corrente_estoque (sequencial_estoque) VALUES (136751);
INSERT INTO kaldo_mat.item_entrada_composto (id_item_entrada_composto, sequencial_nota_entrada, sequencial_item_entrada,
            codigo_material, quantidade, sequencial_estoque)
VALUES (136751, 136705, 136752, 136605, 20, 136751);
INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_recepcao, numero_nota_entrada,
            serie, id_entidade, tipo_documento)
VALUES (136751, 1364, 'E', date_trunc('day', LOCALTIMESTAMP(0)), 3705, '1', 136001, 'N');
INSERT INTO kaldo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, quantidade, peso,
            codigo_almoxarifado)
VALUES (136751, 136751, 136701, 10, 0.2, 136601), (136752, 136751, 136605, 20, 0.2, 136601);
