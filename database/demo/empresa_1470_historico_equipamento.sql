-- Demo of the equipment history of an incoming note, company 1470 (after the
-- documents demo, whose supplier 147001, warehouse and materials it uses).
-- Maintenance note 147016 (category 147007, assets asked) books its item to
-- assets 147001 "Empilhadeira Hyster" (code 501) and 147002 "Caminhão VW 24.280"
-- (502); asset 147003 "Gerador Diesel" (503) is not on the note. Note 147017
-- of the same category books no asset.
-- Keys 147016-147017, assets 147001-147003.
INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
            id_modelo_documento_efd, ativa, utiliza_permissao_usuario, devolucao, imprime_nota_devolucao, frete, livro_fiscal,
            contrato_despesa, informar_equipamento_item)
VALUES (147007, 'Manutenção de Equipamentos', 'N', 136055, 1, 0, 0, 0, 0, 1, 0, 1);
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, situacao, origem, conferida, valor_total,
            total_produtos)
VALUES (147016, 1470, 7016, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)), 147001,
        147007, 'A', 'M', 'N', 300.00, 300.00),
       (147017, 1470, 7017, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)), 147001,
        147007, 'A', 'M', 'N', 0, 0);
INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
                                    quantidade, codigo_unidade_medida, valor_unitario, valor_total)
VALUES (147016, 147016, 147001, 147001, 3, 'UN', 100.00, 300.00);
INSERT INTO kaldo_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa) VALUES
  (147001, 501, 'Empilhadeira Hyster', 1470), (147002, 502, 'Caminhão VW 24.280', 1470), (147003, 503, 'Gerador Diesel', 1470);
INSERT INTO kaldo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
            codigo_almoxarifado, valor, id_bem)
VALUES (147001, 147016, 147001, 147001, 200.00, 147001), (147002, 147016, 147001, 147001, 100.00, 147002);
