-- Demo of the version-2 screen's save (company 1730 of
-- empresa_1730_importacao_xml_v2.sql and its rows and grid): the freight
-- material 173103 is counted in SV and kept in store-room 173101, and category
-- 173002 has the incoming tax rules of a CT-e from PR to MT, so the CT-e 2.00
-- of carrier 173002 is saved with the titles of its plan; the company's titles
-- take the species of its materials parameter; category 173003 is a return,
-- entity 173003 a customer for it; entity 173004 is an inactive supplier (its
-- NF-e stops at the party check); the demo user's titles of company 1730 are
-- collected at company 1360. Keys 173003-173099, 173201-173299.
INSERT INTO kaldo_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('SV', 'Serviço') ON CONFLICT DO NOTHING;
UPDATE kaldo_mat.material SET codigo_unidade_medida = 'SV', codigo_almoxarifado = 173101 WHERE codigo_material = 173103;
INSERT INTO kaldo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES (173103, 173101);
INSERT INTO kaldo_mat.parametro_materiais (codigo_empresa, sequencial_especie_default) VALUES (1730, 1)
ON CONFLICT DO NOTHING;

INSERT INTO kaldo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
    uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, usuario_criacao, data_criacao)
VALUES (173201, 173002, 'PR', 'MT', 2353, '090', 12, 'KALDO_DEMO', '2024-01-01');
INSERT INTO kaldo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada,
    codigo_situacao_tributaria, aliquota, usuario_criacao, data_criacao)
VALUES (173201, 173002, '03', 0, 'KALDO_DEMO', '2024-01-01');
INSERT INTO kaldo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
    codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, usuario_criacao, data_criacao)
VALUES (173201, 173002, '50', 1.65, 7.6, 'KALDO_DEMO', '2024-01-01');

INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
                                              devolucao, imprime_nota_devolucao, frete)
VALUES (173003, 'Devolução de Clientes XML', 'S', 1, 0, 0);
INSERT INTO kaldo_ven.entidade (id_entidade, nome, cpf_cnpj, uf, ativa) VALUES
  (173003, 'Padaria Pão Dourado Ltda', '11999888000177', 'MT', 1),
  (173004, 'Moageira Encerrada Ltda', '22888777000166', 'PR', 0);
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES
  (173003, 173003, 'Padaria Pão Dourado Ltda');
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) VALUES
  (173004, 173004, 'Moageira Encerrada Ltda', '22888777000166', 'PR');
INSERT INTO kaldo_fin.parametro_local_cobranca (codigo_empresa, usuario, codigo_empresa_local) VALUES (1730, 'KALDO_DEMO', 1360);
