-- Demo of the Calmquin certificate and guide and the Fendrowalkery, Kelvor and
-- Saltremond certificates (keys 93100-93199):
--   company 931, the plant whose legal name is the plant town's text
--   ("TANGARINA", the setting CidadePlantaCalmquin that tools/run writes), so
--   the Calmquin and Saltremond forms print company 3's legal name as sender
--   and the firm text as shipper;
--   company 3, whose legal name that sender is;
--   note 9311 (key 93101) of 16 products whose codes run in another order
--   than their descriptions: the guide lists them by code, the certificates
--   by description (by code too once the guide printed on the same screen).
-- kaldo-host --edoc nfe:93101 opens the centre on the note; "Certificados"
-- prints what kaldo.config_kaldo names (README, "The demo").
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, endereco, cidade, uf, tipo_pessoa)
VALUES (3, 'Frigorífico Três Marias Ltda', '93.003.003/0001-03', 'Avenida dos Frigoríficos, 300', 'Tangará da Serra',
        'MT', 'J')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, endereco, cidade, uf, sif, estabelecimento_origem,
                               tipo_pessoa)
VALUES (931, 'TANGARINA', '93.931.931/0001-31', 'Rodovia MT 358 km 4', 'Tangará da Serra', 'MT', '3931', NULL, 'J');
INSERT INTO kaldo_ven.parametros (codigo_empresa, serie_certificado, graus_certificado, vias_certificado,
                                  informar_numero_sif, imprime_dados_certificado, utiliza_nfe)
VALUES (931, 1, -12, 3, 0, 0, 1);
INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, endereco, numero, cidade, uf)
VALUES (93101, 'Supermercado Chapada Ltda', 'Avenida Rubens de Mendonça', '2200', 'Cuiabá', 'MT');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_certificado, especie_volume,
                               comestivel)
SELECT 93100 + g, 'TG' || lpad(g::text, 2, '0'), d, upper(d), 'CAIXA', 1
  FROM unnest(ARRAY['Picanha bovina resfriada', 'Acém bovino resfriado', 'Maminha bovina resfriada',
                    'Costela bovina congelada', 'Fraldinha bovina resfriada', 'Alcatra bovina resfriada',
                    'Músculo bovino congelado', 'Cupim bovino resfriado', 'Patinho bovino resfriado',
                    'Contrafilé bovino resfriado', 'Lagarto bovino resfriado', 'Bisteca bovina congelada',
                    'Rabada bovina congelada', 'Filé mignon bovino resfriado', 'Paleta bovina resfriada',
                    'Cupim bovino congelado']) WITH ORDINALITY AS t(d, g);
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, origem, especie, serie,
                                   numero_documento, situacao, forma_emissao, valor_total, data_criacao, data_emissao,
                                   chave_acesso, protocolo, data_autorizacao)
VALUES (93101, 931, 1, 'A', 'NFE', '1', 9311, 'A', 1, 41250.00, TIMESTAMP '2026-03-04 08:00:00',
        TIMESTAMP '2026-03-04 08:00:00',
        '51260393931931000131550010000093111000093115', '100000000093101', TIMESTAMP '2026-03-04 08:05:00');
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, situacao, origem,
                                  marca, data_emissao, id_nota_fiscal)
VALUES (93101, 9311, 931, 93101, 'I', 'A', 'TANGARINA', TIMESTAMP '2026-03-04 00:00:00', 93101);
INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, codigo_produto,
                                         codigo_unidade_medida, quantidade, peso)
SELECT 93100 + g, 93101, 'Corte bovino ' || g, 'TG' || lpad(g::text, 2, '0'), 'KG', 2 * g, 480 + g * 17.25
  FROM generate_series(1, 16) g;
-- The demo user sees both companies (this file comes after the file that
-- grants the companies created before it).
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa)
SELECT 'KALDO_DEMO', e.codigo_empresa
  FROM kaldo_fis.empresa e
 WHERE e.codigo_empresa IN (3, 931)
   AND NOT EXISTS (SELECT 1 FROM kaldo.empresas_permitidas_dados p
                    WHERE p.usuario = 'KALDO_DEMO' AND p.codigo_empresa = e.codigo_empresa);
-- The plant issues NF-e through the demo's document server (tools/run wires its
-- address and login), so the centre shows its server panel with "Certificados".
INSERT INTO kaldo_nfe.parametros (codigo_empresa, edoc_delimitador, qtd_dias_notificacao, identificacao_ambiente_nfe)
VALUES (931, '|', 50, 2);
