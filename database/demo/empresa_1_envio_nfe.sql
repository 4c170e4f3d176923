-- Demo of the NF-e send: load list 31501 of the plant (company 1), dated the
-- day the demo is built and invoiced, whose three orders' notes are in typing
-- with their keys, items and recipient; the demo's document server is told
-- (tools/run) to reject the third one. Their dates follow the day the demo is
-- built (the send takes only notes leaving on the open invoicing date); their
-- keys are fixed, as tools/run names the rejected one. Keys 31500-31599.
INSERT INTO kaldo_ven.entidade (id_entidade, razao_social, cpf_cnpj, inscricao_estadual, indicador_ie, endereco, numero,
                                bairro, cidade, codigo_municipio, uf, tipo_pessoa)
VALUES (31501, 'Açougue Demonstração Ltda', '33.444.555/0001-02', '123.456.789.110', 1, 'Av. Paulista', '900',
        'Bela Vista', 'São Paulo', '3550308', 'SP', 'J')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO kaldo_ven.entidade_email (id_entidade, email, tipo_mail, id_cliente_mail)
VALUES (31501, 'fiscal@acougue-demo.com.br', 'FA', 31501);
INSERT INTO kaldo_ven.produto (sequencial_produto, descricao, ean)
VALUES (31501, 'PICANHA BOVINA RESFRIADA', '7891234567895') ON CONFLICT (sequencial_produto) DO NOTHING;
UPDATE kaldo_nfe.parametros SET versao_xml = COALESCE(versao_xml, '4.00') WHERE codigo_empresa = 1;
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantasia, cnpj, cidade, uf)
VALUES (31501, 31501, 'Açougue Demonstração Ltda', 'Açougue Demonstração', '33.444.555/0001-02', 'São Paulo', 'SP');
-- Plate, state and seal: once its orders are invoiced the list is "Faturado".
INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, transbordo_carga,
            placa_veiculo, uf_placa, numero_lacre, codigo_modalidade_frete, sequencial_transportadora, codigo_veiculo,
            codigo_motorista, observacoes, expedido, frete)
VALUES (31501, 1, date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours',
        date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours', 'A', 0, 'ENV3B01', 'MT', '031501', 9, 1, 1, 10,
        'Três notas em digitação para o envio em lote', 1, 'C');
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,
            situacao, tipo_cobranca, reentrega, sequencial_categoria_pedido, ordem_carregamento, data_emissao)
SELECT 31500 + n, 531500 + n, 31501, 1, 31501, 'F', 'CA', 0, 1, n, date_trunc('day', LOCALTIMESTAMP(0))
  FROM generate_series(1, 3) n;
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
            quantidade_faturar, quantidade_expedido, quantidade_peso, expedido, modo_embarque, tipo_unidade_medida)
SELECT 31500 + n, 31500 + n, 31501, 10 * n, 10 * n, 10 * n, 10 * n, 1, 'B', 'P' FROM generate_series(1, 3) n;

INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, origem, sequencial_nota, especie, serie,
                                   numero_documento, situacao, forma_emissao, chave_acesso, senha_chave_acesso,
                                   natureza_operacao, finalidade_emissao, id_entidade_dest, modalidade_frete,
                                   sequencial_romaneio, data_emissao, data_saida_entrada, valor_base_icms, valor_icms,
                                   valor_produtos, valor_total, peso_bruto, usuario_criacao, data_criacao)
SELECT 31500 + n, 1, 1, 'F', 31500 + n, 'NFE', '1', 31500 + n, 'D', 1,
       '3526121122233300018155001' || lpad((31500 + n)::text, 9, '0') || '1' || lpad((31500 + n)::text, 8, '0') || n::text,
       lpad((31500 + n)::text, 8, '0'), 'VENDA DE MERCADORIA', 1, 31501, 9, 31501,
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '8 hours', date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours',
       500 * n, 60 * n, 500 * n, 500 * n, 120 * n, 'KALDO_DEMO',
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours 30 minutes'
  FROM generate_series(1, 3) n;
INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_produto, codigo_produto, descricao,
                                 ncm, cfop, unidade_medida, quantidade, valor_unitario, valor_total, cst_icms, base_icms,
                                 perc_icms, valor_icms, cst_ipi, cst_pis, cst_cofins)
SELECT 31500 + n, 31500 + n, 1, 31501, '31501', 'PICANHA BOVINA RESFRIADA', '02013000', '5102', 'KG', 10 * n, 50,
       500 * n, '000', 500 * n, 12, 60 * n, '53', '07', '07'
  FROM generate_series(1, 3) n;
-- Collected by duplicata: after the send the authorised notes take no boleto.
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, sequencial_pedido,
                                  codigo_empresa, codigo_cliente, numero_nota, origem, data_saida, valor_total,
                                  especie_cobranca, tipo_cobranca, marchant)
SELECT 31500 + n, 31500 + n, 31501, 31500 + n, 1, 31501, 31500 + n, 'A',
       date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours', 500 * n, 'Duplicata', 'CA', 0
  FROM generate_series(1, 3) n;
