-- Demo of the transport, energy and freight data of an incoming note on the
-- detail screen: company 1410 (no energy defaults, NF-e layout left empty,
-- which reads as "3.10"). Supplier 141001 is also carrier 141001 (same
-- entity, plate "ABC1D23"/MG); supplier 141002 is no carrier and has two
-- notes numbered 5003; carrier 141002 is another one, carrier 141003 has an
-- inactive entity. Transport modalities "41" (plate) and "42" (no plate).
-- CT-e categories: 141001 with freight type "F" and modality 41, 141002
-- without defaults, 141003 with freight type "C" only, 141006 with "C" and
-- modality 42; 141004 goods, 141005 energy bills of model "66", 141007 goods
-- with the transport tab (register 88), 141008 freight on purchases (model "55").
-- CT-e note 141001 (number 9001, freight letter 141001 of CT-e 777) carries
-- the freight of goods notes 141002 (entered the same day) and 141003
-- (entered five days before); goods note 141007 (number 5004, entered three
-- days before) is carried by none; energy bill 141006.
-- Keys 1410, 141001-141099.
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, codigo_pais, id_pais) VALUES
  (1410, 'Frigorífico Demonstração Transporte', '14100000000150', 'MG', 'Uberlândia', 55, 55);
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 1410);
INSERT INTO kaldo_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES (1410, 0);
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor, fluxo_entrada)
VALUES (1410, 0, 2, 0, 'EN');
INSERT INTO kaldo_mat.estado (uf, nome) VALUES ('MG', 'Minas Gerais'), ('GO', 'Goiás') ON CONFLICT (uf) DO NOTHING;
INSERT INTO kaldo_fin.cidade (codigo_cidade, codigo, nome, uf) VALUES
  (141001, 3170206, 'Uberlândia', 'MG'), (141002, 5208707, 'Goiânia', 'GO');
INSERT INTO kaldo_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao)
VALUES (0, 'Contratação do Frete por conta do Remetente (CIF)'),
       (1, 'Contratação do Frete por conta do Destinatário (FOB)'),
       (2, 'Contratação do Frete por conta de Terceiros'),
       (3, 'Transporte Próprio por conta do Remetente'),
       (4, 'Transporte Próprio por conta do Destinatário'),
       (9, 'Sem Ocorrência de Transporte')
ON CONFLICT (codigo_modalidade_frete) DO NOTHING;
INSERT INTO kaldo_fis.tipo_ligacao_energia (codigo, descricao) VALUES (141001, 'Bifásica') ON CONFLICT (codigo) DO NOTHING;
INSERT INTO kaldo_fis.grupo_tensao_energia (codigo, descricao) VALUES (141001, 'A4 - Industrial')
ON CONFLICT (codigo) DO NOTHING;
INSERT INTO kaldo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico)
VALUES (141066, '66', 'Nota Fiscal de Energia Elétrica Eletrônica', 1);

INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, razao_social, cpf_cnpj, uf, tipo_entidade, id_pais) VALUES
  (141001, 1, 'Transportes Cerrado', 'Transportes Cerrado Ltda', '41000000000101', 'MG', 'F', 55),
  (141002, 1, 'Distribuidora Alfa', 'Distribuidora Alfa Ltda', '41000000000202', 'MG', 'F', 55),
  (141003, 0, 'Transportes Parados', 'Transportes Parados Ltda', '41000000000303', 'GO', 'F', 55),
  (141004, 1, 'Rodoviário Boa Viagem', 'Rodoviário Boa Viagem S.A.', '41000000000404', 'GO', 'F', 55);
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao, endereco, nome_fantasia) VALUES
  (141001, 141001, 'Transportes Cerrado Ltda', '41000000000101', 'MG', 'A', 'Av. dos Caminhões, 500', 'Cerrado'),
  (141002, 141002, 'Distribuidora Alfa Ltda', '41000000000202', 'MG', 'A', 'Rua do Comércio, 20', 'Alfa');
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, cnpj, uf, id_entidade, placa_veiculo, uf_placa) VALUES
  (141001, 'Transportes Cerrado Ltda', '41000000000101', 'MG', 141001, 'ABC1D23', 'MG'),
  (141002, 'Rodoviário Boa Viagem S.A.', '41000000000404', 'GO', 141004, 'GOI4E56', 'GO'),
  (141003, 'Transportes Parados Ltda', '41000000000303', 'GO', 141003, 'PAR7A89', 'GO');
INSERT INTO kaldo_mat.modalidade_transporte (id_modalidade_transporte, codigo_modalidade_transporte,
                                             descricao_modalidade_transp, utiliza_placa)
VALUES (141001, '41', 'Rodoviário', 1), (141002, '42', 'Dutoviário', 0);

INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
            id_modelo_documento_efd, ativa, utiliza_permissao_usuario, devolucao, imprime_nota_devolucao, frete, livro_fiscal,
            tipo_frete, id_modalidade_transporte)
VALUES (141001, 'Frete Rodoviário (FOB)', 'N', 136057, 1, 0, 0, 0, 1, 1, 'F', 41),
       (141002, 'Frete sem Padrões', 'N', 136057, 1, 0, 0, 0, 1, 1, NULL, NULL),
       (141003, 'Frete (CIF)', 'N', 136057, 1, 0, 0, 0, 1, 1, 'C', NULL),
       (141004, 'Compra de Mercadorias', 'S', 136055, 1, 0, 0, 0, 0, 1, NULL, NULL),
       (141005, 'Conta de Energia Elétrica', 'N', 141066, 1, 0, 0, 0, 0, 1, NULL, NULL),
       (141006, 'Frete Dutoviário (CIF)', 'N', 136057, 1, 0, 0, 0, 1, 1, 'C', 42),
       (141008, 'Frete sobre Compras', 'N', 136055, 1, 0, 0, 0, 1, 1, NULL, NULL);
INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
            id_modelo_documento_efd, ativa, utiliza_permissao_usuario, devolucao, imprime_nota_devolucao, frete, livro_fiscal,
            registro_88_grf)
VALUES (141007, 'Compra com Registro 88', 'S', 136055, 1, 0, 0, 0, 0, 1, 1);

INSERT INTO kaldo_fis.cte (id_cte, codigo_empresa, especie, serie, numero_documento, situacao, data_emissao,
                           valor_prestacao_servico_total)
VALUES (141001, 1410, 'CTE', '1', 777, 'A', date_trunc('day', LOCALTIMESTAMP(0)), 850.00);
INSERT INTO kaldo_fis.cte_carta_frete (sequencial_carta_frete, id_cte, serie, numero_carta_frete, data_emissao, valor_combinado,
                                       valor_subcontratacao)
VALUES (141001, 141001, '1', 1, date_trunc('day', LOCALTIMESTAMP(0)), 650.00, 612.50);

INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, situacao, origem, conferida, valor_total,
            total_produtos, sequencial_transportadora, placa_veiculo, uf_placa, tipo_frete, id_modalidade_transporte,
            origem_frete, destino_frete, quantidade_volumes, especie_volumes, sequencial_carta_frete,
            codigo_tipo_ligacao, codigo_grupo_tensao)
VALUES (141001, 1410, 9001, '1', 'CTE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        141001, 141001, 'A', 'M', 'N', 850.00, 850.00, 141001, 'ABC1D23', 'MG', 'F', 141001, 141001, 141002, 12, 'PALETE',
        141001, NULL, NULL),
       (141002, 1410, 5001, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        141002, 141004, 'F', 'M', 'S', 12345.67, 12345.67, NULL, NULL, NULL, 'F', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (141003, 1410, 5002, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days', 141002, 141004, 'F', 'M', 'S', 2300.00, 2300.00,
        NULL, NULL, NULL, 'F', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (141004, 1410, 5003, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days',
        date_trunc('day', LOCALTIMESTAMP(0)), 141002, 141004, 'F', 'M', 'S', 410.00, 410.00,
        NULL, NULL, NULL, 'F', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (141005, 1410, 5003, '2', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day',
        date_trunc('day', LOCALTIMESTAMP(0)), 141002, 141004, 'F', 'M', 'S', 520.00, 520.00,
        NULL, NULL, NULL, 'F', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (141006, 1410, 3001, '1', 'NF3E', date_trunc('day', LOCALTIMESTAMP(0)) - interval '4 days',
        date_trunc('day', LOCALTIMESTAMP(0)),
        141002, 141005, 'A', 'M', 'N', 980.00, 980.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        141001, 141001),
       (141007, 1410, 5004, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 141002, 141004, 'F', 'M', 'S', 760.00, 760.00,
        NULL, NULL, NULL, 'F', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO kaldo_mat.frete_nota_entrada (sequencial_frete_nota_entrada, sequencial_nota_frete, sequencial_nota_entrada)
VALUES (141001, 141001, 141002), (141002, 141001, 141003);
