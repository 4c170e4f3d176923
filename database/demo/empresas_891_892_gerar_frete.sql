-- Freight bills generated from a load list's invoiced notes (invoicing screen,
-- the load list, "Notas Faturadas", select notes, "Gerar CTRC"):
--   load list 89511 of company 891 prices by hand: freight "E" proposes
--   "Pago", no entity has the company's CNPJ, so the sender is free; its note
--   7104 is denied and weighs nothing;
--   load list 89512 of company 892 computes freight automatically: the
--   orders' gross weight (batches with and without an entry tare, a bone-in
--   "CCO" item without tare) and freight values, the carrier of the load list,
--   and the sender locked to the entity with the company's CNPJ.
-- Both load lists go with carrier 89501, the group's own trucking company
-- 893 (so the invoiced notes show the freight button), which accepts the
-- subcontracting remark; carrier 89502 does not. No note has a bill yet.
-- Keys 89510 to 89549 (companies 891, 892, 893).
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, ramo_atividade) VALUES
 (893, 'Araguaia Transportes Rodoviários', '89.089.893/0001-93', 'MT', 'Cuiabá', 'TRAN');
UPDATE kaldo_fis.empresa SET codigo_pais = 55 WHERE codigo_empresa IN (891, 892);
UPDATE kaldo_ven.parametros SET calcula_frete_automatico = 0, observacao_ctrc = 'CARGA REFRIGERADA A -18 GRAUS'
 WHERE codigo_empresa = 891;
UPDATE kaldo_ven.parametros SET calcula_frete_automatico = 1 WHERE codigo_empresa = 892;

INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, cgc, cnpj, uf, aceita_obs_subcontrato) VALUES
 (89501, 'Araguaia Transportes Rodoviários', '89.089.893/0001-93', '89.089.893/0001-93', 'MT', 1),
 (89502, 'Transportadora Chapada Ltda', '89.502.777/0001-02', '89.502.777/0001-02', 'MT', 0);
INSERT INTO kaldo_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, cidade, uf) VALUES
 (89510, 'Fazenda Boa Vista Logística', 'J', '89.089.892/0001-92', 'Cáceres', 'MT');
INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, id_entidade, cidade, uf, cep) VALUES
 (89510, 'Fazenda Boa Vista Logística', 89510, 'Rondonópolis', 'MT', '78895-000');

INSERT INTO kaldo_ven.embalagem (id_embalagem, descricao, peso) VALUES (89510, 'Caixa de papelão 20 kg', 0.45);
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_classificacao,
       embalagem_individual, quantidade_embalagem, id_embalagem, tara_producao) VALUES
 (89510, '89510', 'Contrafilé desossado resfriado', 'DES', 0.02, 4, 89510, 0.05),
 (89511, '89511', 'Traseiro bovino com osso', 'CCO', 0.02, 4, 89510, 0.05);

INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, frete,
       sequencial_transportadora, marca_veiculo, placa_veiculo, uf_placa) VALUES
 (89511, 891, CURRENT_DATE, CURRENT_DATE, 'F', 'E', 89501, 'Scania R 450', 'QBJ 4F21', 'MT'),
 (89512, 892, CURRENT_DATE, CURRENT_DATE, 'F', 'C', 89501, 'Volvo FH 540', 'QBF 8D95', 'MT');
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
       sequencial_categoria_pedido, situacao, valor_frete) VALUES
 (89511, 9511, 89511, 891, 89501, 32501, 'F', 0), (89512, 9512, 89511, 891, 89501, 32501, 'F', 0),
 (89513, 9513, 89512, 892, 89501, 32501, 'F', 1250.00), (89514, 9514, 89512, 892, 89501, 32501, 'F', 430.50);
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade_peso,
       quantidade_faturar) VALUES
 (89511, 89511, 89510, 4200, 210), (89512, 89512, 89510, 1800, 90),
 (89513, 89513, 89510, 60, 3), (89514, 89513, 89511, 2400, 20), (89515, 89514, 89510, 980, 49);
INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso) VALUES
 (89511, 89513, 20.4), (89512, 89513, 19.8), (89513, 89513, 20.1);
INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, tara_total) VALUES
 (89511, 89511, 0), (89512, 89512, 0.62);

-- The sales category of the invoiced-notes demo (company 32's).
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, codigo_empresa, sequencial_romaneio,
       sequencial_pedido, codigo_cliente, sequencial_categoria_pedido, situacao, origem, data_emissao, data_saida,
       valor_total, total_produtos)
SELECT k, nota, '1', 'NF', e, r, p, 89501, 32501, s, 'R', CURRENT_DATE, CURRENT_DATE, v, v
  FROM (VALUES (89511, 7101, 891, 89511, 89511, 'I', 126000.00), (89512, 7102, 891, 89511, 89512, 'I', 54000.00),
               (89513, 7104, 891, 89511, 89512, 'R', 3000.00), (89514, 7201, 892, 89512, 89513, 'I', 61800.00),
               (89515, 7202, 892, 89512, 89514, 'I', 29400.00)) v (k, nota, e, r, p, s, v);
INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
       quantidade, valor_unitario, peso) VALUES
 (89511, 89511, 89510, 210, 600, 4200), (89512, 89512, 89510, 90, 600, 1800), (89513, 89513, 89510, 5, 600, 100),
 (89514, 89514, 89510, 3, 600, 60.3), (89515, 89514, 89511, 20, 3000, 2400), (89516, 89515, 89510, 49, 600, 980);
