-- Sub-records and files of load lists (keys 27000-27999), on the demo
-- company 1: load list 27001 with its weight file (database/demo/arquivos,
-- copied by tools/run into the weight-file folder; its item is shipped without
-- a reader, so "Importar Pesos" fills it), a freight payment and a
-- toll voucher; 27002 shipped to an export warehouse with a layout and a
-- return note (return file database/demo/arquivos/retorno_armazem_27002.txt);
-- 27003 an export by lot formation with its authorised NF-e; a weighing; and
-- company 27 of line of business "OUTR".

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade)
VALUES (27, 'Outros Comércio de Alimentos Ltda', 'OUTR');

INSERT INTO kaldo_ven.embalagem (id_embalagem, descricao, peso) VALUES (27001, 'Caixa papelão 20 kg', 0.5);
INSERT INTO kaldo_mat.material (codigo_material) VALUES (27001);
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_material, codigo_produto, descricao, unidade, id_embalagem,
            codigo_unidade_peso, codigo_unidade_medida)
VALUES (27001, 27001, '2701', 'Picanha bovina resfriada', 'KG', 27001, 'KG', 'CX');

INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, nome_fantazia)
VALUES (27001, 'Exportadora Pantanal de Carnes Ltda', 'Exportadora Pantanal')
ON CONFLICT (codigo_cliente) DO UPDATE SET razao_social = EXCLUDED.razao_social, nome_fantazia = EXCLUDED.nome_fantazia;
INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, ativa, venda_exportacao_lote)
VALUES (27001, 1, 1);

INSERT INTO kaldo_pec.pesagem (id_pesagem, codigo_empresa, tara, peso_bruto, peso_liquido, cancelado, data_criacao)
VALUES (27001, 1, 15000, 16034, 1034, 0, date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours');

INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, transbordo_carga,
            codigo_modalidade_frete, local_expedicao, expedido, frete, observacoes)
SELECT r.seq, 1, date_trunc('day', LOCALTIMESTAMP(0)) + interval '6 hours',
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '10 hours', 'A', 0, 0, r.local, 1, 'C', r.obs
  FROM (VALUES (27001, 'L', 'Pesos por arquivo'), (27002, 'A', 'Armazém exportador'),
               (27003, 'L', 'Formação de lote')) AS r(seq, local, obs);

INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
            situacao, sequencial_categoria_pedido, ordem_carregamento, data_emissao, expedido)
SELECT p.ped, p.ped + 500000, p.rom, 1, 27001, 'A', p.categoria, 1, date_trunc('day', LOCALTIMESTAMP(0)), 0
  FROM (VALUES (27001, 27001, NULL::numeric), (27002, 27002, NULL), (27003, 27003, 27001)) AS p(ped, rom, categoria);

INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
            quantidade_faturar, quantidade_expedido, quantidade_peso, expedido, modo_embarque, tipo_unidade_medida)
VALUES (27001, 27001, 27001, 3, 3, 0, 0, 0, 'B', 'P'),
       (27002, 27002, 27001, 3, 3, 3, 36.085, 1, 'L', 'P'),
       (27003, 27003, 27001, 40, 40, 40, 800, 1, 'L', 'P');

-- Load list 27001: a term freight payment with its components and
-- instalment, and a toll voucher.
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, fantasia)
VALUES (27001, 1, 'Transportes Rota Sul Ltda', 'Rota Sul');
INSERT INTO kaldo_fin.banco (codigo_banco, nome) VALUES (27001, 'Banco da Demonstração');
INSERT INTO kaldo_fis.romaneio_pagamento_frete (id_romaneio_pagamento_frete, sequencial_romaneio,
            id_responsavel_pagamento, tipo_pagamento, valor_total_frete, codigo_banco, agencia, digito_agencia,
            valor_contrato, valor_adiantamento, transporte_alto_desempenho, permite_antecipar_adiantamento,
            antecipacao_parcela)
VALUES (27001, 27001, 27001, 1, 2500, 27001, '1234', '5', 2500, 1000, 0, 1, '0');
INSERT INTO kaldo_fis.rom_componentes_pag_frete (id_rom_componentes_pag_frete, id_romaneio_pagamento_frete,
            tipo_componente, valor_componente, descricao)
VALUES (27001, 27001, '01', 350, NULL), (27002, 27001, '99', 2150, 'Frete peso');
INSERT INTO kaldo_fis.romaneio_pagamento_prazo (id_romaneio_pagamento_prazo, id_romaneio_pagamento_frete,
            data_vencimento, valor_parcela)
VALUES (27001, 27001, date_trunc('day', LOCALTIMESTAMP(0)) + interval '30 days', 1500);
INSERT INTO kaldo_fis.romaneio_vale_pedagio (id_romaneio_vale_pedagio, sequencial_romaneio, fornecedor_cnpj,
            num_comprovante, responsavel_cnpj, valor, tipo, combinacao_veicular)
VALUES (27001, 27001, '11222333000181', '000123456', '11222333000181', 350, '01', '07');

-- Load list 27002: export warehouse 27001, its return layout and return note.
INSERT INTO kaldo_ven.layout_imp_registro (id_layout_imp_registro, id_layout_integracao, descricao)
VALUES (27001, 27001, 'Recepção física - Armazém Porto Seco');
INSERT INTO kaldo_ven.layout_imp_campo (id_layout_imp_campo, id_layout_imp_registro, nome, posicao_inicial, tamanho)
VALUES (27001, 27001, 'SEQUENCIAL_PEDIDO', 1, 6), (27002, 27001, 'CODIGO_PRODUTO', 7, 6),
       (27003, 27001, 'QUANTIDADE', 13, 3), (27004, 27001, 'PESO', 16, 8);
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, fantasia)
VALUES (27002, 1, 'Armazém Porto Seco Ltda', 'Porto Seco');
INSERT INTO kaldo_ven.armazem_exportacao (id_armazem_exportacao, descricao, id_entidade, id_layout_integracao_ret_fat)
VALUES (27001, 'Armazém Porto Seco', 27002, 27001);
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, data_emissao, codigo_fornecedor,
            id_entidade_fornecedor)
VALUES (27001, 8801, date_trunc('day', LOCALTIMESTAMP(0)), 27002, 27002),
       -- a second return note of the warehouse, still free for the search
       (27002, 8802, date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 27002, 27002);
UPDATE kaldo_ven.romaneio SET id_armazem_exportacao = 27001, sequencial_nota_entrada = 27001
 WHERE sequencial_romaneio = 27002;

-- Load list 27003: an authorised lot-formation NF-e of the material.
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, remessa_formacao_lote) VALUES (5504, 1);
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento, nome_dest, data_emissao, especie, serie)
VALUES (27001, 'A', 27001, 'Armazém Porto Seco Ltda', date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days',
        'NFE', '1');
INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_material, cfop, quantidade, unidade_medida)
VALUES (27001, 27001, 27001, 5504, 100, 'KG');
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal) VALUES (27001, 27001);
