-- Demo of the NF-e send: a load list of the plant (company 1) whose three
-- notes are in typing with their keys, items and recipient; the demo's
-- document server is told (tools/run) to reject the third one.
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
INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (31501, 1) ON CONFLICT DO NOTHING;

INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, origem, sequencial_nota, especie, serie,
                                   numero_documento, situacao, forma_emissao, chave_acesso, senha_chave_acesso,
                                   natureza_operacao, finalidade_emissao, id_entidade_dest, modalidade_frete,
                                   sequencial_romaneio, data_emissao, data_saida_entrada, valor_base_icms, valor_icms,
                                   valor_produtos, valor_total, peso_bruto, especie_cobranca, usuario_criacao, data_criacao)
SELECT 31500 + n, 1, 1, 'F', 31500 + n, 'NFE', '1', 31500 + n, 'D', 1,
       '3526121122233300018155001' || lpad((31500 + n)::text, 9, '0') || '1' || lpad((31500 + n)::text, 8, '0') || n::text,
       lpad((31500 + n)::text, 8, '0'), 'VENDA DE MERCADORIA', 1, 31501, 9, 31501,
       TIMESTAMP '2026-12-17 08:00:00', TIMESTAMP '2026-12-17 09:00:00', 500 * n, 60 * n, 500 * n, 500 * n, 120 * n,
       'AV', 'KALDO_DEMO', TIMESTAMP '2026-12-17 07:30:00'
  FROM generate_series(1, 3) n;
INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_produto, codigo_produto, descricao,
                                 ncm, cfop, unidade_medida, quantidade, valor_unitario, valor_total, cst_icms, base_icms,
                                 perc_icms, valor_icms, cst_ipi, cst_pis, cst_cofins)
SELECT 31500 + n, 31500 + n, 1, 31501, '31501', 'PICANHA BOVINA RESFRIADA', '02013000', '5102', 'KG', 10 * n, 50,
       500 * n, '000', 500 * n, 12, 60 * n, '53', '07', '07'
  FROM generate_series(1, 3) n;
-- Collected by duplicata: after the send the authorised notes take no boleto.
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, sequencial_pedido,
                                  codigo_empresa, especie_cobranca, tipo_cobranca, marchant)
SELECT 31500 + n, 31500 + n, 31501, 31500 + n, 1, 'Duplicata', 'CA', 0 FROM generate_series(1, 3) n;
