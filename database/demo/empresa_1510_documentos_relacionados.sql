-- Demo of the documents an incoming note refers to, on the detail screen's
-- "Documentos Relacionados" tab: company 1510, which closes freight at
-- invoicing.
-- Carrier Transportes Serra (supplier 151001, carrier 151001, entity 151001)
-- carried load list 151001 (master) and its cargo-transfer child 151002;
-- load list 151003 went with another carrier to another client.
-- Outgoing notes to client 151001: 8101 and 8102 (load list 151001), 8103
-- (load list 151002), 8104 cancelled (load list 151001), 8105 (load list
-- 151003, unrelated to the carrier).
-- Freight note 151001 (number 9101, type "NS") relates the load list: 8102
-- and 8103, the cargo-transfer child's note stored with the master load list;
-- 8101 is billed by freight note 151002 (9102), so the load list left it out.
-- Freight note 151003 (9103) is open without relations.
-- Goods note 151004 (9104, 1.000,00, type "NE", manual apportionment)
-- relates notes 151005 (600,00) and 151006 (400,00) of supplier Madeiras Sul
-- (151002); note 151007 (9107) has a document its imported XML named and
-- that was not found ("I"); 151008 (9108) of Madeiras Sul is cancelled.
-- Keys 1510, 151001-151099.
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, codigo_pais, id_pais) VALUES
  (1510, 'Frigorífico Demonstração Relacionados', '15100000000150', 'SP', 'Ribeirão Preto', 55, 55);
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 1510);
INSERT INTO kaldo_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES (1510, 0);
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor, fluxo_entrada,
                                  fechamento_frete_faturamento)
VALUES (1510, 0, 2, 0, 'EN', 1);

INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, razao_social, cpf_cnpj, uf, tipo_entidade, id_pais) VALUES
  (151001, 1, 'Transportes Serra', 'Transportes Serra Ltda', '51000000000101', 'SP', 'F', 55),
  (151002, 1, 'Madeiras Sul', 'Madeiras Sul Ltda', '51000000000202', 'PR', 'F', 55),
  (151003, 1, 'Mercado Central', 'Mercado Central Ltda', '51000000000303', 'SP', 'C', 55),
  (151004, 1, 'Atacado Litoral', 'Atacado Litoral Ltda', '51000000000404', 'SP', 'C', 55);
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao, endereco, nome_fantasia) VALUES
  (151001, 151001, 'Transportes Serra Ltda', '51000000000101', 'SP', 'A', 'Rodovia Anhanguera, km 310', 'Serra'),
  (151002, 151002, 'Madeiras Sul Ltda', '51000000000202', 'PR', 'A', 'Rua das Araucárias, 45', 'Madeiras Sul');
INSERT INTO kaldo_ven.transportadora (sequencial_transportadora, razao_social, cnpj, cgc, uf, id_entidade) VALUES
  (151001, 'Transportes Serra Ltda', '51000000000101', '51000000000101', 'SP', 151001),
  (151002, 'Rodoviário Oeste Ltda', '51000000000505', '51000000000505', 'SP', NULL);
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf) VALUES
  (151001, 151003, 'Mercado Central Ltda', '51000000000303', 'SP'),
  (151002, 151004, 'Atacado Litoral Ltda', '51000000000404', 'SP');

INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
            id_modelo_documento_efd, ativa, utiliza_permissao_usuario, devolucao, imprime_nota_devolucao, frete, livro_fiscal,
            relacionar_documentos)
VALUES (151001, 'Frete sobre Vendas', 'N', 136055, 1, 0, 0, 0, 1, 1, 1),
       (151002, 'Compra com Notas Relacionadas', 'N', 136055, 1, 0, 0, 0, 0, 1, 1);

INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, sequencial_romaneio_mestre, transbordo_carga,
                                sequencial_transportadora, placa_veiculo, uf_placa)
VALUES (151001, 1510, date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 'F', NULL, 0, 151001, 'ABC1D23', 'SP'),
       (151002, 1510, date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 'F', 151001, 1, 151001, 'EFG4H56', 'SP'),
       (151003, 1510, date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 'F', NULL, 0, 151002, 'IJK7L89', 'SP');
INSERT INTO kaldo_ven.pedido (sequencial_pedido, codigo_empresa, valor_frete_pagar) VALUES
  (151001, 1510, 120.00), (151002, 1510, 80.00), (151003, 1510, 45.50);
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, chave_acesso) VALUES
  (151001, '35261215100000000150550010000081011000081019'),
  (151002, '35261251000000000101570010000091021000091020'),
  (151003, '41261251000000000202550010000091051000091057');
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, valor_total,
                                  codigo_cliente, sequencial_romaneio, sequencial_pedido, situacao, id_nota_fiscal)
VALUES (151001, 1510, 8101, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 3500.00, 151001, 151001, 151001, 'I', 151001),
       (151002, 1510, 8102, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 2200.00, 151001, 151001, 151002, 'I', NULL),
       (151003, 1510, 8103, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 1800.00, 151001, 151002, 151003, 'I', NULL),
       (151004, 1510, 8104, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', 900.00, 151001, 151001, NULL, 'C', NULL),
       (151005, 1510, 8105, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 1300.00, 151002, 151003, NULL, 'I', NULL);

INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, situacao, origem, conferida, valor_total,
            total_produtos, tipo_documentos_relacionados, rateio_manual, id_nota_fiscal)
VALUES (151001, 1510, 9101, '1', 'CTE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 151001, 151001, 'A', 'M', 'N', 250.00, 250.00, 'NS', 0, NULL),
       (151002, 1510, 9102, '1', 'CTE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 151001, 151001, 'A', 'M', 'N', 120.00, 120.00, 'NS', 0, 151002),
       (151003, 1510, 9103, '1', 'CTE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        151001, 151001, 'A', 'M', 'N', 90.00, 90.00, 'NS', 0, NULL),
       (151004, 1510, 9104, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        151002, 151002, 'A', 'M', 'N', 1000.00, 1000.00, 'NE', 1, NULL),
       (151005, 1510, 9105, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days', 151002, 151002, 'A', 'M', 'N', 600.00, 600.00, 'NE', 0, 151003),
       (151006, 1510, 9106, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '4 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '4 days', 151002, 151002, 'A', 'M', 'N', 400.00, 400.00, 'NE', 0, NULL),
       (151007, 1510, 9107, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        151002, 151002, 'A', 'M', 'N', 300.00, 300.00, 'NE', 0, NULL),
       (151008, 1510, 9108, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 151002, 151002, 'C', 'M', 'N', 150.00, 150.00, 'NE', 0, NULL);

INSERT INTO kaldo_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, nota_entrada_relacionada,
            nota_saida_relacionada, valor_rateio, sequencial_romaneio, modelo, serie, numero_documento, data_emissao, chave_acesso)
VALUES (151001, 151002, 'S', NULL, 151001, 0, 151001, NULL, NULL, NULL, NULL, NULL),
       (151002, 151001, 'S', NULL, 151002, 0, 151001, NULL, NULL, NULL, NULL, NULL),
       (151003, 151001, 'S', NULL, 151003, 0, 151001, NULL, NULL, NULL, NULL, NULL),
       (151004, 151004, 'E', 151005, NULL, 600.00, NULL, NULL, NULL, NULL, NULL, NULL),
       (151005, 151004, 'E', 151006, NULL, 400.00, NULL, NULL, NULL, NULL, NULL, NULL),
       (151006, 151007, 'I', NULL, NULL, 0, NULL, 'NFE', '3', 4471, date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days',
        '41261299999999000199550030000044711000044719');
