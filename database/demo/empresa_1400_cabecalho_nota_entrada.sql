-- Demo of the header of an incoming note on the detail screen: company 1400
-- (permitted to the demo user, number mask "000000"), company 1401 (not
-- permitted). Suppliers: 140001 shares CNPJ 12345678000195 with 136001,
-- 140002 abroad (Uruguay, a foreign entity), 140003 with the rural property
-- 140001 (in Uberaba, MG), 140004 of an inactive entity; client 140005 of an
-- inactive entity, client 140006. The model "67"; two currency indexes; note 140001 with two items (ICMS-ST,
-- freight and import tax to sum, one tax typed by hand). The model "04" with
-- series format "000" comes with the categories' demo (company 1390).
-- Keys 1400, 1401, 140001-140099.
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, codigo_pais, id_pais) VALUES
  (1400, 'Frigorífico Demonstração Cabeçalho', '14000000000190', 'MG', 'Uberaba', 55, 55),
  (1401, 'Frigorífico Demonstração Restrito', '14010000000171', 'SP', 'Campinas', 55, 55);
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 1400);
INSERT INTO kaldo_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento, utiliza_console_divergencia)
VALUES (1400, '000000', 0);
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor, fluxo_entrada)
VALUES (1400, 0, 2, 0, 'EN');
INSERT INTO kaldo_mat.estado (uf, nome) VALUES ('MG', 'Minas Gerais') ON CONFLICT (uf) DO NOTHING;
INSERT INTO kaldo_fin.cidade (codigo_cidade, codigo, nome, uf) VALUES (140001, 3170107, 'Uberaba', 'MG');
INSERT INTO kaldo_fin.cep (cep, logradouro, codigo_cidade, cidade, uf) VALUES ('38000000', 'Rodovia BR-050', 140001, 'Uberaba', 'MG');

INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, razao_social, cpf_cnpj, uf, tipo_entidade, id_pais) VALUES
  (140001, 1, 'Embalagens Filial Norte', 'Fornecedora de Embalagens Ltda - Filial Norte', '12345678000195', 'SP', 'F', 55),
  (140002, 1, 'Importadora Montevidéu', 'Importadora Montevidéu S.A.', '40000000000202', 'EX', 'E', 598),
  (140003, 1, 'Fazenda Boa Vista', 'José da Silva Pecuária', '40000000000303', 'MG', 'F', 55),
  (140004, 0, 'Fornecedor Inativo', 'Fornecedor Inativo Ltda', '40000000000404', 'SP', 'F', 55),
  (140005, 0, 'Cliente Inativo', 'Cliente Inativo Ltda', '40000000000505', 'SP', 'C', 55),
  (140006, 1, 'Açougue Central', 'Açougue Central Ltda', '40000000000606', 'MG', 'C', 55);
UPDATE kaldo_ven.entidade SET id_pais = 55 WHERE id_entidade = 136001 AND id_pais IS NULL;
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao, endereco, nome_fantasia) VALUES
  (140001, 140001, 'Fornecedora de Embalagens Ltda - Filial Norte', '12345678000195', 'MG', 'A', 'Av. Norte, 100', 'Embalagens Norte'),
  (140002, 140002, 'Importadora Montevidéu S.A.', '40000000000202', 'EX', 'A', 'Rambla, 12', 'Importadora'),
  (140003, 140003, 'José da Silva Pecuária', '40000000000303', 'MG', 'A', 'Fazenda Boa Vista', 'Fazenda Boa Vista'),
  (140004, 140004, 'Fornecedor Inativo Ltda', '40000000000404', 'SP', 'A', 'Rua Velha, 1', 'Inativo');
UPDATE kaldo_mat.fornecedor SET endereco = 'Rua das Caixas, 10', nome_fantasia = 'Embalagens'
 WHERE codigo_fornecedor = 136001 AND endereco IS NULL;
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf, nome_fantazia) VALUES
  (140005, 140005, 'Cliente Inativo Ltda', '40000000000505', 'SP', 'Inativo'),
  (140006, 140006, 'Açougue Central Ltda', '40000000000606', 'MG', 'Açougue');
INSERT INTO kaldo_pec.propriedade_rural (id_propriedade_rural, endereco, cidade, uf, inscricao_produtor, cep, descricao,
                                         id_entidade)
VALUES (140001, 'Rodovia BR-050, km 12', 'Uberaba', 'MG', '0012345678', '38000000', 'Fazenda Boa Vista', 140003);

INSERT INTO kaldo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico)
VALUES (140067, '67', 'Conhecimento de Transporte Eletrônico para Outros Serviços', 1);

INSERT INTO kaldo_fin.indice (codigo_indice, descricao, cifra) VALUES (140001, 'Dólar Americano', 'US$'), (140002, 'Euro', '€');

INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, id_modelo_documento_efd, situacao, origem,
            conferida, valor_total, total_produtos, descontos, despesas_acessorias, frete, valor_ipi, substituicao_icms,
            valor_servico, valor_imposto_importacao, senha, codigo_indice, id_propriedade_rural, tipo_frete, importada)
VALUES (140001, 1400, 4001, '1', 'NF', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        140003, 136001, 136001, 'A', 'M', 'N', 1250.00, 1200.00, 0, 0, 0, 50.00, 0, 0, 0, 401, 140001, 140001, 'C', 0);
INSERT INTO kaldo_mat.material (codigo_material, nome) VALUES (140001, 'Sal Mineral 25kg'), (140002, 'Vacina Aftosa 50ml')
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
            valor_unitario, valor_total, codigo_natureza_operacao, valor_icms_st, valor_frete, valor_imposto_importacao,
            tributacao_alterada_manual)
VALUES (140001, 140001, 140001, 10, 80.00, 800.00, 1102, 12.50, 30.00, 0, 0),
       (140002, 140001, 140002, 20, 20.00, 400.00, 1102, 7.25, 15.40, 4.10, NULL);
