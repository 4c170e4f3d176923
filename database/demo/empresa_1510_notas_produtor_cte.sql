-- Demo of the referenced-documents dialog's producer and CT-e pages, on
-- company 1510 (after its related-documents demo).
-- Rancher José Prado (entity 151010, entity code 151003, producer type
-- code 5, supplier 151003) owns Fazenda Boa Vista (151001, with its own CNPJ
-- 12345678000195, CEP 14151-000 in SP) and Sítio Três Irmãos (151002,
-- without one); rancher Antônio Reis (entity 151011, code 151011, supplier
-- 151004) owns Fazenda Rio Claro (151003); Carlos Nunes (entity 151012, code
-- 151012) is a producer without a property; Madeiras Sul's entity (151002)
-- is no producer.
-- Cattle orders: 151001 of Boa Vista with producer note 151001 (5501) and
-- receipt 151001 (freight 850,00); 151002 of Rio Claro with producer note
-- 151002 (5502) and receipt 151002 (freight 300,00); 151003 with producer
-- note 151003 (5503) and no receipt.
-- Producer's NF-e key 35240112345678000195550010000001231000000011 (SP,
-- January 2024, Boa Vista's CNPJ, model 55, series 1, number 123).
-- Incoming notes of the pages: 151011 (9111, type "RG", supplier 151003),
-- 151012 (9112, type "NP", supplier 151003, property 151001) and 151013
-- (9113, type "CT", the carrier Transportes Serra).
-- CT-e of the carrier's entity 151001: 151001 (issuer) and 151002 (taker)
-- authorised and free; 151003 (sender) entered as note 151005 and related by it;
-- 151004 (issuer) cancelled; 151005 of another party.
-- Keys 151001-151099 of these tables.
INSERT INTO kaldo_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES (151001, 5, 'Pecuarista');
INSERT INTO kaldo_ven.entidade (id_entidade, codigo_entidade, ativa, nome, razao_social, cpf_cnpj, uf, tipo_entidade, id_pais) VALUES
  (151010, 151003, 1, 'José Prado', 'José Prado', '123.456.789-09', 'SP', 'F', 55),
  (151011, 151011, 1, 'Antônio Reis', 'Antônio Reis', '987.654.321-00', 'SP', 'F', 55),
  (151012, 151012, 1, 'Carlos Nunes', 'Carlos Nunes', '111.222.333-96', 'SP', 'F', 55);
UPDATE kaldo_ven.entidade SET codigo_entidade = 151002 WHERE id_entidade = 151002;
INSERT INTO kaldo_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade) VALUES
  (151001, 151010, 151001), (151002, 151011, 151001), (151003, 151012, 151001);
INSERT INTO kaldo_pec.pecuarista (id_pecuarista, id_entidade, possui_cnpj, cnpj, cpf_cnpj) VALUES
  (151001, 151010, 0, NULL, '12345678909'),
  (151002, 151011, 0, NULL, '98765432100');
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao, endereco, nome_fantasia) VALUES
  (151003, 151010, 'José Prado', '12345678909', 'SP', 'A', 'Estrada Municipal, km 12', 'Fazenda Boa Vista'),
  (151004, 151011, 'Antônio Reis', '98765432100', 'SP', 'A', 'Estrada do Rio Claro, km 4', 'Fazenda Rio Claro');

INSERT INTO kaldo_mat.estado (uf, codigo_orgao_sefaz) VALUES ('SP', 35)
    ON CONFLICT (uf) DO UPDATE SET codigo_orgao_sefaz = COALESCE(kaldo_mat.estado.codigo_orgao_sefaz, excluded.codigo_orgao_sefaz);
INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf) VALUES (151001, 'Serrana', 'SP');
INSERT INTO kaldo_fin.cep (cep, logradouro, codigo_cidade, cidade, uf) VALUES ('14151-000', 'Zona Rural', 151001, 'Serrana', 'SP');
INSERT INTO kaldo_pec.propriedade_rural (id_propriedade_rural, descricao, endereco, numero, cidade, uf, cep, inscricao_produtor,
                                        telefone, cnpj_propriedade, id_entidade, id_pecuarista)
VALUES (151001, 'Fazenda Boa Vista', 'Estrada Municipal', 'km 12', 'Serrana', 'SP', '14151-000', '151.001.001', '(16) 3987-1001',
        '12345678000195', 151010, 151001),
       (151002, 'Sítio Três Irmãos', 'Estrada Municipal', 'km 18', 'Serrana', 'SP', '14151-000', '151.001.002', NULL,
        NULL, 151010, 151001),
       (151003, 'Fazenda Rio Claro', 'Estrada do Rio Claro', 'km 4', 'Serrana', 'SP', '14151-000', '151.002.001', NULL,
        NULL, 151011, 151002);

INSERT INTO kaldo_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, sequencial_propriedade, data_compra, valor_total) VALUES
  (151001, 1510, 151001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '6 days', 45000.00),
  (151002, 1510, 151003, date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days', 18000.00),
  (151003, 1510, 151001, date_trunc('day', LOCALTIMESTAMP(0)) - interval '4 days', 9000.00);
INSERT INTO kaldo_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, uf, data_emissao, especie, serie, numero_nota_fiscal_produtor, id_ordem_compra_gado,
                                           sequencial_propriedade, id_entidade, valor_total)
VALUES (151001, 'SP', date_trunc('day', LOCALTIMESTAMP(0)) - interval '6 days', 'NFP', '1', 5501, 151001, 151001, 151010, 45000.00),
       (151002, 'SP', date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days', 'NFP', '2', 5502, 151002, 151003, 151011, 18000.00),
       (151003, 'SP', date_trunc('day', LOCALTIMESTAMP(0)) - interval '4 days', 'NFP', '1', 5503, 151003, 151001, 151010, 9000.00);
INSERT INTO kaldo_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, valor_frete, data_emissao) VALUES
  (151001, 151001, 850.00, date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days'),
  (151002, 151002, 300.00, date_trunc('day', LOCALTIMESTAMP(0)) - interval '4 days');

INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, situacao, origem, conferida, valor_total,
            total_produtos, tipo_documentos_relacionados, rateio_manual, id_propriedade_rural)
VALUES (151011, 1510, 9111, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        151003, 151002, 'A', 'M', 'N', 45000.00, 45000.00, 'RG', 0, NULL),
       (151012, 1510, 9112, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        151003, 151002, 'A', 'M', 'N', 45000.00, 45000.00, 'NP', 0, 151001),
       (151013, 1510, 9113, '1', 'CTE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        151001, 151002, 'A', 'M', 'N', 600.00, 600.00, 'CT', 0, NULL);

INSERT INTO kaldo_fis.cte (id_cte, codigo_empresa, especie, serie, numero_documento, situacao, chave_acesso, data_emissao,
                           valor_prestacao_servico_total, emitente_id_entidade, remetente_id_entidade, tomador_id_entidade)
VALUES (151001, 1510, 'CTE', '1', 7001, 'A', '35261251000000000101570010000070011000070014',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 600.00, 151001, 151003, 151003),
       (151002, 1510, 'CTE', '1', 7002, 'A', '35261299999999000199570010000070021000070029',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 350.00, 151004, 151004, 151001),
       (151003, 1510, 'CTE', '1', 7003, 'A', '35261251000000000101570010000070031000070034',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 280.00, 151001, 151001, 151003),
       (151004, 1510, 'CTE', '1', 7004, 'C', '35261251000000000101570010000070041000070049',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 90.00, 151001, 151003, 151003),
       (151005, 1510, 'CTE', '1', 7005, 'A', '35261299999999000199570010000070051000070054',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 120.00, 151004, 151004, 151004);
INSERT INTO kaldo_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, id_cte, valor_rateio)
VALUES (151010, 151005, 'C', 151003, 0);
UPDATE kaldo_fis.cte SET sequencial_nota_entrada = 151005 WHERE id_cte = 151003;
