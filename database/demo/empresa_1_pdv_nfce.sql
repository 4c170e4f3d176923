-- Demo data of the point of sale's consumer documents: company 1's point of
-- sale (tools/run points its document server at the fake one, whose password
-- is the company's setting), terminal 901 that prints through the server ("E")
-- and 902 that prints the PDF here ("L"), and coupons in typing (D): 9001 of an
-- identified consumer paid by card (TEF) and in cash with change, 9002 of an
-- unidentified consumer (eleven zeros) paid in cash, 9003 sold to a rural
-- property, and 9005 sold as NF-e model 55. Try them with
--   kaldo-host --edoc pdv:enviar:9001
-- Keys 9001-9099 (coupons, items, receipts, customers, products, properties).
INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge)
VALUES (9001, 'Cuiabá', 'MT', '5103403'), (9002, 'Várzea Grande', 'MT', '5108402');

INSERT INTO kaldo_pdv.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, endereco, numero,
            bairro, codigo_cidade, cep, telefone, regime_tributario)
VALUES (1, 'Frigorífico Demonstração Ltda', 'Frigorífico Demo', '11.222.333/0001-81', '13.123.456-7',
        'Avenida Fernando Corrêa da Costa', '1200', 'Coxipó', 9001, '78060-900', '(65) 3321-0000', 3);
INSERT INTO kaldo_pdv.parametros (codigo_empresa, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_delimitador,
            edoc_motivos_contingencia, versao_xml_nfce, versao_xml, identificacao_ambiente_nfce,
            tipo_emissao_contingencia, contingencia_forma, cnpj_resp_tecnico, nome_resp_tecnico,
            email_resp_tecnico, fone_resp_tecnico)
VALUES (1, NULL, NULL, NULL, NULL, '|', 'Sem comunicação com a SEFAZ;Queda da internet da loja', '4.00', '4.00', 2,
        9, 'OFFLINE', '99888777000166', 'Suporte Kaldo', 'suporte@kaldo.example', '6533210001');
INSERT INTO kaldo_pdv.parametros_venda (codigo_empresa, serie_nota, serie_nfe) VALUES (1, '1', '1');
INSERT INTO kaldo_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, nfce_impressora, forma_impressao)
VALUES (901, 1, 'Caixa 1', 'EPSON TM-T20 Caixa 1', 'E'), (902, 1, 'Caixa 2', NULL, 'L');
INSERT INTO kaldo_pdv.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao)
VALUES (65, '65', 'Nota Fiscal de Consumidor Eletrônica'), (55, '55', 'Nota Fiscal Eletrônica');
INSERT INTO kaldo_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz, desc_meio_pagamento_sefaz)
VALUES (9001, 'Dinheiro', '01', 'Dinheiro'), (9003, 'Cartão de Crédito', '03', 'Cartão de Crédito'),
       (9004, 'Cartão de Débito', '04', 'Cartão de Débito');
INSERT INTO kaldo_ven.entidade (id_entidade, razao_social, fantasia, cpf_cnpj, cidade, uf, tipo_pessoa)
VALUES (9001, 'Administradora de Cartões Demo SA', 'Cartões Demo', '01.027.058/0001-91', 'São Paulo', 'SP', 'J'),
       (9002, 'Maria Consumidora', 'Maria', '123.456.789-09', 'Cuiabá', 'MT', 'F');
INSERT INTO kaldo_pdv.cartao_operadora (id_cartao_operadora, descricao, rede, administradora, id_entidade)
VALUES (9001, 'VISA CREDITO', 'CIELO', 'VISA', 9001);
INSERT INTO kaldo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (9001, '0201.30.00');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_barra, unidade, id_classificacao_fiscal)
VALUES (9001, '9001', 'CONTRA FILE BOVINO KG', '7891234500011', 'KG', 9001),
       (9002, '9002', 'PICANHA BOVINA KG', '7891234500028', 'KG', 9001);
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, descricao) VALUES (9102, 'VENDA DE MERCADORIA');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cnpj, endereco, numero, bairro, cidade, uf,
            cep, fone, codigo_cidade, tipo_pessoa)
VALUES (9001, 9002, 'Maria Consumidora', '12345678909', 'Rua das Flores', '45', 'Centro', 'Cuiabá', 'MT', '78005-000',
        '(65) 99999-0001', 9001, 'F');
INSERT INTO kaldo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, bairro, cidade, cep, uf, fone, cnpj,
            inscricao_estadual)
VALUES (9001, 'Fazenda Boa Esperança', 'Rodovia MT-251 km 20', 'Zona Rural', 'Várzea Grande', '78150-000', 'MT',
        '(65) 3322-1000', '44.555.666/0001-77', '13.999.888-1');

INSERT INTO kaldo_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, numero_documento, tipo_nota, situacao,
            chave_acesso, criacao_user, tipo_emissao_nfce, data_emissao, email, cpf, codigo_cliente,
            sequencial_propriedade, id_modelo_documento_efd, observacoes, valor_troco)
VALUES (9001, 1, 901, 9001, NULL, 'NFCE', 'D', '51261211222333000181650010000090011000090014', 'KALDO_DEMO', 1,
        LOCALTIMESTAMP(0), 'maria@example.com', '12345678909', 9001, NULL, 65, 'Volte sempre!', 5),
       (9002, 1, 901, 9002, NULL, 'NFCE', 'D', '51261211222333000181650010000090021000090020', 'KALDO_DEMO', 1,
        LOCALTIMESTAMP(0), NULL, '00000000000', NULL, NULL, 65, NULL, 0.50),
       (9003, 1, 902, 9003, NULL, 'NFCE', 'D', '51261211222333000181650010000090031000090035', 'KALDO_DEMO', 1,
        LOCALTIMESTAMP(0), NULL, '44555666000177', 9001, 9001, 65, NULL, 0),
       (9005, 1, 901, NULL, 9005, 'NFE', 'D', '51261211222333000181550010000090051000090053', 'KALDO_DEMO', 1,
        LOCALTIMESTAMP(0), NULL, '12345678909', 9001, NULL, 55, NULL, 0);
INSERT INTO kaldo_pdv.cupom_item (id_cupom_item, id_cupom, sequencia, sequencial_produto, codigo_natureza_operacao, cfop,
            unidade, quantidade, valor_unitario, valor_bruto, icms_origem, icms_cst, icms_base, icms_aliquota,
            icms_valor, pis_cst, cofins_cst, valor_imposto_aproximado)
SELECT 9000 + c * 10 + s, 9000 + c, s, 9000 + s, 9102, '5102', 'KG', 1.5 * s, 40 + s * 10, 1.5 * s * (40 + s * 10),
       '0', '000', 1.5 * s * (40 + s * 10), 17, round(1.5 * s * (40 + s * 10) * 0.17, 2), '01', '01',
       round(1.5 * s * (40 + s * 10) * 0.3, 2)
  FROM unnest(ARRAY[1, 2, 3, 5]) c, generate_series(1, 2) s;
UPDATE kaldo_pdv.cupom_item SET pis_base = valor_bruto, pis_aliquota = 1.65, pis_valor = round(valor_bruto * 0.0165, 2),
       cofins_base = valor_bruto, cofins_aliquota = 7.6, cofins_valor = round(valor_bruto * 0.076, 2)
 WHERE id_cupom IN (9001, 9002, 9003, 9005);
-- 9001: 75.00 + 180.00 = 255.00: 200.00 by card, 60.00 in cash (5.00 change).
INSERT INTO kaldo_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem,
            id_cartao_operadora, rede, administradora, protocolo_autorizacao)
VALUES (9001, 9001, 9003, 200, 'T', 9001, 'CIELO', 'VISA', '123456'),
       (9002, 9001, 9001, 55, 'M', NULL, NULL, NULL, NULL),
       (9003, 9002, 9001, 255, 'M', NULL, NULL, NULL, NULL),
       (9004, 9003, 9004, 255, 'M', NULL, NULL, NULL, NULL),
       (9005, 9005, 9001, 255, 'M', NULL, NULL, NULL, NULL);
INSERT INTO kaldo_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tipo) VALUES (9001, 9001, 'CRT');
-- Terminal 902 closed its cash yesterday; 901 is still open, so its coupons can be cancelled.
INSERT INTO kaldo_pdv.fechamento (id_fechamento, codigo_empresa, sequencial_pdv, data_fechamento)
VALUES (9001, 1, 902, LOCALTIMESTAMP(0) - INTERVAL '1 day');
