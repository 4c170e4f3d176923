-- Demo of the sanitary certificates and transit guides (keys 95100-95199):
-- the plant Frigorífico Vale do Tocantins (company 95, SIF 2218, its town and
-- origin establishment) and its printed stand-alone note 8801 of 14 products,
-- authorised as NF-e 95101. kaldo-host --edoc nfe:95101 opens the centre on
-- it; "Certificados" opens the print parameter screen, which prints the
-- Quenida certificate or the Gaspol guide the configuration names.
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, endereco, cidade, uf, sif, estabelecimento_origem,
                               tipo_pessoa)
VALUES (95, 'Frigorífico Vale do Tocantins Ltda', '33.444.555/0001-08', 'Rodovia BR 153 km 12', 'Araguaína', 'TO',
        '2218', 'FRIGORÍFICO VALE DO TOCANTINS', 'J');
INSERT INTO kaldo_ven.parametros (codigo_empresa, serie_certificado, graus_certificado, vias_certificado,
                                  informar_numero_sif, imprime_dados_certificado)
VALUES (95, 1, -18, 3, 1, 1);
INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, endereco, numero, cidade, uf)
VALUES (95101, 'Mercado Bom Preço Ltda', 'Avenida JK', '1020', 'Palmas', 'TO');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_certificado, especie_volume,
                               comestivel)
SELECT 95100 + g, 'CT' || lpad(g::text, 2, '0'), 'Corte bovino ' || g,
       'CORTE BOVINO ' || lpad(g::text, 2, '0') || ' RESFRIADO', 'CAIXA', 1
  FROM generate_series(1, 14) g;
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, origem, especie, serie,
                                   numero_documento, situacao, forma_emissao, valor_total, data_criacao, data_emissao)
VALUES (95101, 95, 1, 'A', 'NFE', '1', 8801, 'A', 1, 18420.50, TIMESTAMP '2026-02-27 08:00:00',
        TIMESTAMP '2026-02-27 08:00:00');
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, situacao, origem,
                                  marca, data_emissao, id_nota_fiscal)
VALUES (95101, 8801, 95, 95101, 'I', 'A', 'VALE', TIMESTAMP '2026-02-27 00:00:00', 95101);
INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, codigo_produto,
                                         codigo_unidade_medida, quantidade, peso)
SELECT 95100 + g, 95101, 'Corte bovino ' || g, 'CT' || lpad(g::text, 2, '0'), 'KG', g, 480 + g * 12.5
  FROM generate_series(1, 14) g;
UPDATE kaldo.config_kaldo SET imprime_certificado_inspecao = 'ex_impressao_certificado_sanitario_quenida',
                              imprime_guia_transito = 'ex_impressaoGuiaTransitoGaspol';
