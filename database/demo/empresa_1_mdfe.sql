-- Demo of the MDFe tab of the document centre (keys 37800-37899): manifest
-- 37801 of load list 37701 (closed "F", in typing) unloads in two towns, São
-- Paulo with CT-e 37701 and NF-e 37701, Campinas with CT-e 37702 and NF-e
-- 37702, insured with one endorsement; manifest 37802 of trip 37701 carries a
-- CIOT. Employee 37801 is a driver (the configured driver function 7) who can
-- be included in an authorised manifest. The manifests of load list 37701
-- open on the MDFe tab from the invoicing screen (key 16).
UPDATE kaldo.config_kaldo SET codigo_funcao_motorista = 7;
INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge)
VALUES (37801, 'Cuiabá', 'MT', '5103403'), (37802, 'São Paulo', 'SP', '3550308'), (37803, 'Campinas', 'SP', '3509502');
INSERT INTO kaldo_ven.entidade (id_entidade, razao_social, fantasia, cpf_cnpj, cidade, uf, tipo_pessoa)
VALUES (37801, 'João Motorista da Silva', 'João Motorista', '123.456.789-09', 'Cuiabá', 'MT', 'F'),
       (37802, 'Seguradora Demo de Cargas SA', 'Seguradora Demo', '66.777.888/0001-55', 'São Paulo', 'SP', 'J');
INSERT INTO kaldo_rh.funcionario (username, id_entidade, codigo_funcionario, nome, cpf, codigo_funcao)
VALUES ('MOTORISTA_MDFE', 37801, 37801, 'João Motorista da Silva', '123.456.789-09', 7);

INSERT INTO kaldo_fis.mdfe (id_mdfe, sequencial_romaneio, id_cte_viagem, codigo_empresa, numero_mdfe, serie,
            modelo_codigo_documento, situacao_mdfe, situacao_fechamento, forma_emissao, chave_acesso, chave_acesso_digito,
            tipo_ambiente, tipo_emitente, tipo_transportador, processo_emissao_versao, uf_inicio, uf_fim, data_emissao,
            rntrc, emitente_id_entidade, emitente_cnpj, emitente_ie, emitente_razao_social, emitente_logradouro,
            emitente_numero, emitente_bairro, emitente_municipio_codigo, emitente_municipio_descricao, emitente_cep,
            emitente_uf, emitente_uf_codigo_ibge, veiculo1_codigo, veiculo1_placa, veiculo1_tara,
            veiculo1_capacidade_kg, veiculo1_tipo_rodado, veiculo1_tipo_carroceria, veiculo1_uf, tipo_carga,
            produto_predominante, cep_carregamento, cep_descarregamento, total_quantidade_cte, total_quantidade_nfe,
            total_valor_mercadoria_transp, total_peso_bruto_carga, usuario_criacao, data_criacao)
SELECT id, rom, viagem, 1, id, '1', '58', 'D', 'F', 1,
       '5126121122233300018158001' || lpad(id::text, 9, '0') || '1' || lpad(id::text, 8, '0') || '7', 7, 2, 2, 'ETC',
       '3.00', 'MT', 'SP', date_trunc('day', LOCALTIMESTAMP(0)) + interval '10 hours', '1234567', 1,
       '11222333000181', '123456789110', 'Empresa Um', 'Avenida das Torres', '1500', 'Distrito Industrial', '5103403',
       'Cuiabá', '78098-000', 'MT', '51', 'V1', 'MDF1A23', 15000, 27000, '03', '02', 'MT', '05', 'Carne bovina',
       '78098-000', '01001-000', qcte, qnfe, valor, peso, 'KALDO_DEMO', date_trunc('day', LOCALTIMESTAMP(0))
  FROM (VALUES (37801, 37701, NULL::numeric, 2, 2, 1500, 21500.5), (37802, NULL, 37701, 1, 0, 980.4, 12000))
       AS m(id, rom, viagem, qcte, qnfe, valor, peso);
INSERT INTO kaldo_fis.mdfe_local_carregamento (id_mdfe, codigo_cidade) VALUES (37801, 37801), (37802, 37801);
INSERT INTO kaldo_fis.mdfe_uf_percurso (id_mdfe, uf) VALUES (37801, 'MS'), (37802, 'MS');
INSERT INTO kaldo_fis.mdfe_documento (id_mdfe, modelo_tipo, municipio_descarregamento_id, id_cte, id_nota_fiscal)
VALUES (37801, 1, 37802, 37701, NULL), (37801, 3, 37802, NULL, 37701),
       (37801, 1, 37803, 37702, NULL), (37801, 3, 37803, NULL, 37702),
       (37802, 1, 37803, 37703, NULL);
INSERT INTO kaldo_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, id_entidade, nome, cpf)
VALUES (nextval('kaldo_fis.sq_mdfe_motorista'), 37801, 37801, 'João Motorista da Silva', '12345678909'),
       (nextval('kaldo_fis.sq_mdfe_motorista'), 37802, 37801, 'João Motorista da Silva', '12345678909');
INSERT INTO kaldo_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro, cnpj_responsavel, nome_seguradora,
            cnpj_seguradora, numero_apolice)
VALUES (37801, 37801, 4, '11222333000181', 'Seguradora Demo', '66777888000155', 'AP-37801');
INSERT INTO kaldo_fis.mdfe_seguro_averbacao (id_mdfe_seguro, numero_averbacao) VALUES (37801, '0037801001');
INSERT INTO kaldo_fis.mdfe_ciot (id_mdfe, registro_ciot, cnpj_responsavel_ciot) VALUES (37802, '123456789012', '11222333000181');
