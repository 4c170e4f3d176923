-- Demo of the full-page certificates and guides (keys 96100-97199): the plant
-- Frigorífico Vale do Araguaia (company 96, SIF 3107) with three printed
-- stand-alone notes, each authorised as an NF-e of the same key:
--   9601 (key 96101) 20 edible products: the edible page, two pages;
--   9602 (key 96102) 6 non-edible products: the non-edible page;
--   9603 (key 96103) 4 products without the edible flag: the non-edible page.
-- Company 97 (Frigorífico Serra Dourada) has a note of number 9602 too, of
-- edible products (key 97101): the edible check reads the note's key, so 9602
-- of company 96 still prints on its non-edible page.
-- kaldo-host --edoc nfe:96101 (or 96102, 96103) opens the centre on the note;
-- "Certificados" prints what kaldo.config_kaldo names (README, "The demo").
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, endereco, cidade, uf, sif, estabelecimento_origem,
                               tipo_pessoa)
VALUES (96, 'Frigorífico Vale do Araguaia Ltda', '44.555.666/0001-19', 'Rodovia TO 222 km 4', 'Araguatins', 'TO',
        '3107', 'FRIGORÍFICO VALE DO ARAGUAIA', 'J'),
       (97, 'Frigorífico Serra Dourada Ltda', '55.666.777/0001-20', 'Rodovia GO 060 km 9', 'Goiânia', 'GO',
        '4120', 'FRIGORÍFICO SERRA DOURADA', 'J');
INSERT INTO kaldo_ven.parametros (codigo_empresa, serie_certificado, graus_certificado, vias_certificado,
                                  informar_numero_sif, imprime_dados_certificado, utiliza_nfe)
VALUES (96, 1, -18, 3, 0, 0, 1);
INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, endereco, numero, cidade, uf)
VALUES (96101, 'Supermercado Tocantins Ltda', 'Rua 15 de Novembro', '210', 'Imperatriz', 'MA');
-- Products: 20 edible, 6 non-edible, 4 without the flag; company 97's edible cut.
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_certificado, especie_volume,
                               comestivel)
SELECT 96100 + g, 'VA' || lpad(g::text, 2, '0'), 'Corte bovino ' || g,
       'CORTE BOVINO ' || lpad(g::text, 2, '0') || ' CONGELADO', 'CAIXA', 1
  FROM generate_series(1, 20) g;
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_certificado, especie_volume,
                               comestivel)
SELECT 96120 + g, 'VN' || lpad(g::text, 2, '0'), 'Subproduto ' || g,
       'SEBO BOVINO INDUSTRIAL ' || lpad(g::text, 2, '0'), 'BOMBONA', 0
  FROM generate_series(1, 6) g;
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_certificado, especie_volume)
SELECT 96130 + g, 'VS' || lpad(g::text, 2, '0'), 'Couro ' || g, 'COURO BOVINO SALGADO ' || lpad(g::text, 2, '0'), 'FARDO'
  FROM generate_series(1, 4) g;
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_certificado, especie_volume,
                               comestivel)
VALUES (97101, 'SD01', 'Picanha', 'PICANHA BOVINA RESFRIADA', 'CAIXA', 1);
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, origem, especie, serie,
                                   numero_documento, situacao, forma_emissao, valor_total, data_criacao, data_emissao,
                                   chave_acesso, protocolo, data_autorizacao)
VALUES (96101, 96, 1, 'A', 'NFE', '1', 9601, 'A', 1, 31250.00, TIMESTAMP '2026-03-02 08:00:00',
        TIMESTAMP '2026-03-02 08:00:00',
        '17260344555666000119550010000096011000096019', '100000000096101', TIMESTAMP '2026-03-02 08:05:00'),
       (96102, 96, 1, 'A', 'NFE', '1', 9602, 'A', 1, 4180.00, TIMESTAMP '2026-03-02 09:00:00',
        TIMESTAMP '2026-03-02 09:00:00',
        '17260344555666000119550010000096021000096024', '100000000096102', TIMESTAMP '2026-03-02 09:05:00'),
       (96103, 96, 1, 'A', 'NFE', '1', 9603, 'A', 1, 2960.00, TIMESTAMP '2026-03-02 10:00:00',
        TIMESTAMP '2026-03-02 10:00:00',
        '17260344555666000119550010000096031000096030', '100000000096103', TIMESTAMP '2026-03-02 10:05:00');
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, situacao, origem,
                                  marca, data_emissao, id_nota_fiscal)
VALUES (96101, 9601, 96, 96101, 'I', 'A', 'ARAGUAIA', TIMESTAMP '2026-03-02 00:00:00', 96101),
       (96102, 9602, 96, 96101, 'I', 'A', 'ARAGUAIA', TIMESTAMP '2026-03-02 00:00:00', 96102),
       (96103, 9603, 96, 96101, 'I', 'A', 'ARAGUAIA', TIMESTAMP '2026-03-02 00:00:00', 96103),
       (97101, 9602, 97, 96101, 'I', 'A', 'DOURADA', TIMESTAMP '2026-03-02 00:00:00', NULL);
INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, codigo_produto,
                                         codigo_unidade_medida, quantidade, peso)
SELECT 96100 + g, 96101, 'Corte bovino ' || g, 'VA' || lpad(g::text, 2, '0'), 'KG', g, 720 + g * 15.5
  FROM generate_series(1, 20) g
UNION ALL
SELECT 96120 + g, 96102, 'Subproduto ' || g, 'VN' || lpad(g::text, 2, '0'), 'KG', 2 * g, 310 + g * 4.25
  FROM generate_series(1, 6) g
UNION ALL
SELECT 96130 + g, 96103, 'Couro ' || g, 'VS' || lpad(g::text, 2, '0'), 'KG', 10 * g, 455 + g * 8
  FROM generate_series(1, 4) g
UNION ALL
SELECT 97101, 97101, 'Picanha', 'SD01', 'KG', 40, 52.5;
-- The plant issues NF-e through the demo's document server (tools/run wires its
-- address and login), so the centre shows its server panel with "Certificados".
INSERT INTO kaldo_nfe.parametros (codigo_empresa, edoc_delimitador, qtd_dias_notificacao, identificacao_ambiente_nfe)
VALUES (96, '|', 50, 2);
-- The demo user sees the plant (this file comes after the file that grants
-- the companies created before it).
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa)
SELECT 'KALDO_DEMO', e.codigo_empresa
  FROM kaldo_fis.empresa e
 WHERE e.codigo_empresa IN (96)
   AND NOT EXISTS (SELECT 1 FROM kaldo.empresas_permitidas_dados p
                    WHERE p.usuario = 'KALDO_DEMO' AND p.codigo_empresa = e.codigo_empresa);
