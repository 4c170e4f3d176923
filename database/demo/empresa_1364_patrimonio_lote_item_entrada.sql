-- Demo of the incoming item editor's "Patrimônio" and "Lote Validade" tabs
-- (company 1364, after empresa_1364_editor_item_entrada.sql; paper notes of
-- model 1/1A): asset
-- categories of rate 10 and 0, brands with their models, locations with and
-- without cost object, two employees in charge, an existing asset sent to
-- repair, and one note per asset operation: 137201 an acquisition ("A") of
-- three scales with CIAP in 48 instalments (its assets and units come from
-- the item trigger), 137202 a transfer ("T") with 10 remaining instalments,
-- 137203 the return ("R") of the asset in repair. Note 137204 buys soy seed
-- (material 137201, sold by the kilo one by one and in bags of 40 kg) with
-- a batch of its own and a batch transferred from the stock note 136801.
-- Keys 137201-137249.
INSERT INTO kaldo_fis.categoria (id_categoria, descricao, calcular_depreciacao, taxa_depreciacao, vida_util)
VALUES (137201, 'Máquinas e Equipamentos', 1, 10, 10), (137202, 'Terrenos', 1, 0, NULL), (137203, 'Bens de Pequeno Valor', 0, 0, NULL);
INSERT INTO kaldo_fis.marca_bem (id_marca_bem, codigo_marca_bem, descricao)
VALUES (137201, '10', 'Toledo'), (137202, '20', 'Filizola');
INSERT INTO kaldo_fis.modelo_bem (id_modelo_bem, id_marca_bem, codigo_modelo_bem, descricao)
VALUES (137201, 137201, '101', 'Rodoviária 80 t'), (137202, 137201, '102', 'Plataforma 3 t'),
       (137203, 137202, '201', 'Balança Comercial');
INSERT INTO kaldo_ger.objeto_custo (codigo_objeto_custo, descricao)
SELECT o.codigo, o.descricao
  FROM (VALUES (137201, 'Pátio de Recebimento'), (137202, 'Expedição de Grãos'), (11, 'Balança de Entrada'),
               (22, 'Balança de Saída')) o(codigo, descricao)
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_ger.objeto_custo c WHERE c.codigo_objeto_custo = o.codigo);
INSERT INTO kaldo_fis.local (id_local, descricao, codigo_objeto_custo)
VALUES (137201, 'Pátio 1', 137201), (137202, 'Armazém Central', NULL), (137203, 'Doca de Expedição', 137202);
INSERT INTO kaldo_rh.funcionario (username, codigo_funcionario, nome)
VALUES ('DEMO_ANA_SOUZA', 137201, 'Ana Souza'), ('DEMO_BRUNO_LIMA', 137202, 'Bruno Lima');
-- The asset in repair, returned on note 137203.
INSERT INTO kaldo_fis.bem (id_bem, codigo_bem, descricao, id_marca_bem, codigo_empresa, complemento, id_categoria, id_modelo_bem,
            numero_serie, valor_aquisicao, valor_base_depreciacao, vida_util, taxa_depreciacao, valor_depreciacao_acumulada,
            codigo_objeto_custo, id_local, responsavel)
VALUES (137201, 37210, 'BALANÇA PLATAFORMA 3 T', 137201, 1364, 'Com indicador digital', 137201, 137202, 'TL-3000-778', 8500.00,
        8500.00, 10, 10, 1700.00, 137202, 137203, 'Bruno Lima');

INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
            id_modelo_documento_efd, devolucao, imprime_nota_devolucao, frete, importacao, controle_patrimonial,
            operacao_controle_patrimonial, utiliza_quantidade_caixa)
VALUES (137201, 'Aquisição de Imobilizado', 'N', 136055, 0, 0, 0, 0, 1, 'A', 0),
       (137202, 'Transferência de Imobilizado', 'N', 136055, 0, 0, 0, 0, 1, 'T', 0),
       (137203, 'Retorno de Conserto', 'N', 136055, 0, 0, 0, 0, 1, 'R', 0),
       (137204, 'Compra de Sementes', 'N', 136055, 0, 0, 0, 0, 0, NULL, 0);
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, id_modelo_documento_efd, situacao, origem,
            conferida, valor_total, total_produtos, descontos, despesas_acessorias, frete, valor_ipi, substituicao_icms,
            valor_servico, senha, codigo_indice, tipo_frete, importada, tipo_documentos_relacionados, rateio_manual,
            voucher, voucher_utilizado)
SELECT n.chave, 1364, n.numero, '1', 'NF', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
       136001, n.categoria, 136001, 'A', 'M', 'N', n.valor, n.valor, 0, 0, 0, 0, 0, 0, n.chave - 136000, 1, 'C', 0, 'NE',
       0, 0, 0
  FROM (VALUES (137201, 3721, 137201, 9000.00), (137202, 3722, 137202, 4000.00), (137203, 3723, 137203, 850.00),
               (137204, 3724, 137204, 1600.00)) n(chave, numero, categoria, valor);
-- The asset items: the acquisition with its data (the trigger gives its three
-- assets the codes 37211 to 37213), the transfer and the return.
INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
            quantidade, quantidade_und, quantidade_conversao, codigo_unidade_medida, unidade_entrada, valor_unitario_item,
            valor_unitario, valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria,
            situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, icms, ipi, credita_icms, credita_ipi,
            credita_pis, credita_cofins, valor_ipi, valor_frete, codigo_base_credito, codigo_tipo_credito, descricao_bem,
            id_categoria_bem, id_marca_bem, id_modelo_bem, valor_base_depreciacao_bem, vida_util_bem, taxa_depreciacao_bem,
            codigo_objeto_custo_bem, id_local_bem, responsavel_bem, codigo_bem_inicial, gerar_ciap_bem, valor_base_ciap_bem,
            numero_parcela_ciap_bem, valor_original_ciap_bem, id_bem, complemento_bem)
VALUES (137201, 137201, 136303, 136601, 3, 3, 3, 'UN', 'UN', 3000.00, 3000.00, 9000.00, 9000.00, 1102, '000', '49', '70', '70',
        12, 0, 0, 0, 0, 0, 0, 0, 1, 1, 'BALANÇA RODOVIÁRIA 80 T', 137201, 137201, 137201, 2640.00, 10, 10, 137201, 137201,
        'Ana Souza', '37211', 1, 360.00, 48, 360.00, NULL, 'Plataforma de concreto, 18 m'),
       (137202, 137202, 136303, 136601, 1, 1, 1, 'UN', 'UN', 4000.00, 4000.00, 4000.00, 4000.00, 1152, '000', '49', '70', '70',
        12, 0, 0, 0, 0, 0, 0, 0, 1, 1, 'BALANÇA COMERCIAL 30 KG', 137202, 137202, 137203, 3520.00, NULL, NULL, 137202, 137203,
        'Bruno Lima', '37214', 1, 480.00, 10, 0, NULL, NULL),
       (137203, 137203, 136303, 136601, 1, 1, 1, 'UN', 'UN', 850.00, 850.00, 850.00, 850.00, 1916, '090', '49', '70', '70',
        0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 'BALANÇA PLATAFORMA 3 T', 137201, 137201, 137202, 8500.00, 10, 10, 137202, 137203,
        'Bruno Lima', NULL, 0, 0, NULL, 0, 137201, 'Com indicador digital');
UPDATE kaldo_mat.item_entrada_bem SET numero_serie = 'TL-80-' || id_item_entrada_bem, numero_placa_registro = 'PAT-' || id_item_entrada_bem
 WHERE sequencial_item_entrada = 137201;
INSERT INTO kaldo_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo, quantidade)
VALUES (137201, 137201, 137201, 2), (137202, 137201, 137202, 1);
SELECT kaldo_mat_pkg_item_entrada_bem_ciap.gerar_parcela_item_entrada(137201, 48, 360.00, 7.5);
SELECT kaldo_mat_pkg_item_entrada_bem_ciap.gerar_parcela_item_entrada(137202, 10, 480.00, 48.00);

-- Soy seed by the kilo and in bags of 40 kg, with batches.
INSERT INTO kaldo_mat.unidade_medida (codigo_unidade_medida, descricao)
SELECT u.codigo, u.descricao FROM (VALUES ('KG', 'Quilograma'), ('SC', 'Saco')) u(codigo, descricao)
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.unidade_medida m WHERE m.codigo_unidade_medida = u.codigo);
INSERT INTO kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade)
VALUES (137201, 'Semente de Soja Certificada', 'KG', 'S');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, codigo_produto, descricao, codigo_unidade_medida, quantidade_caixa)
VALUES (137201, 137201, '137201', 'Semente de Soja - Quilo', 'KG', 1),
       (137202, 137201, '137202', 'Semente de Soja - Saco 40 kg', 'SC', 40);
INSERT INTO kaldo_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator) VALUES (137201, 'SC', 40);
INSERT INTO kaldo_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES (137201, 136601, 1);
INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
            quantidade, quantidade_und, quantidade_conversao, codigo_unidade_medida, unidade_entrada, valor_unitario_item,
            valor_unitario, valor_mercadoria, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria,
            situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, icms, ipi, credita_icms, credita_ipi,
            credita_pis, credita_cofins, valor_ipi, valor_frete, codigo_base_credito, codigo_tipo_credito)
VALUES (137204, 137204, 137201, 136601, 400, 400, 400, 'KG', 'KG', 4.00, 4.00, 1600.00, 1600.00, 1102, '000', '49', '70', '70',
        12, 0, 0, 0, 0, 0, 0, 0, 1, 1);
-- Its own batch of 5 bags, and 2 bags of a batch of the stock note's item moved onto it.
INSERT INTO kaldo_mat.lote_validade (id_lote_validade, sequencial_item_entrada, codigo_material, sequencial_produto, quantidade,
            data_validade, numero_lote_fabrica, documento, referencia, referencia2)
VALUES (137201, 137204, 137201, 137202, 5, date_trunc('day', LOCALTIMESTAMP(0)) + interval '1 year', 'SJ-2026-114', 'CERT-8812',
        '99,0', '92'),
       (137202, 136801, 137201, 137202, 4, date_trunc('day', LOCALTIMESTAMP(0)) + interval '10 months', 'SJ-2026-087', 'CERT-8790',
        '98,5', '90');
INSERT INTO kaldo_mat.lote_validade_transferencia (id_lote_validade, sequencial_item_entrada, quantidade) VALUES (137202, 137204, 2);
