-- Demo of the certificates and guides with "OBS: " remarks and asterisk
-- fillers (keys 98100-99199), each note authorised as an NF-e of its key:
--   company 98, Frigorífico Rio Formoso (SIF 5120), prints the company data
--   (IMPRIME_DADOS_CERTIFICADO 1): note 9801 (key 98101) of 12 edible
--   products with an empty brand, for a customer whose name passes 34
--   characters;
--   company 99, Frigorífico Campo Alegre (SIF 6031), does not (0): note 9901
--   (key 99101) of 5 non-edible products.
-- kaldo-host --edoc nfe:98101 (or 99101) opens the centre on the note;
-- "Certificados" prints what kaldo.config_kaldo names (README, "The demo").
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, endereco, cidade, uf, sif, estabelecimento_origem,
                               tipo_pessoa)
VALUES (98, 'Frigorífico Rio Formoso Ltda', '66.777.888/0001-21', 'Rodovia TO 070 km 3', 'Formoso do Araguaia', 'TO',
        '5120', 'FRIGORÍFICO RIO FORMOSO', 'J'),
       (99, 'Frigorífico Campo Alegre Ltda', '77.888.999/0001-22', 'Rodovia MT 130 km 8', 'Primavera do Leste', 'MT',
        '6031', 'FRIGORÍFICO CAMPO ALEGRE', 'J');
INSERT INTO kaldo_ven.parametros (codigo_empresa, serie_certificado, graus_certificado, vias_certificado,
                                  informar_numero_sif, imprime_dados_certificado, utiliza_nfe)
VALUES (98, 1, -18, 3, 0, 1, 1),
       (99, 2, 0, 2, 0, 0, 1);
INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, endereco, numero, cidade, uf)
VALUES (98101, 'Distribuidora de Carnes Norte e Nordeste Ltda', 'Avenida Beira Rio', '1500', 'Belém', 'PA'),
       (99101, 'Curtume Planalto Ltda', 'Rua das Indústrias', '45', 'Rondonópolis', 'MT');
INSERT INTO kaldo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_certificado, especie_volume,
                               comestivel)
SELECT 98100 + g, 'RF' || lpad(g::text, 2, '0'), 'Corte bovino ' || g,
       'CORTE BOVINO ' || lpad(g::text, 2, '0') || ' RESFRIADO', 'CAIXA', 1
  FROM generate_series(1, 12) g
UNION ALL
SELECT 99100 + g, 'CA' || lpad(g::text, 2, '0'), 'Couro ' || g, 'COURO BOVINO SALGADO ' || lpad(g::text, 2, '0'), 'FARDO', 0
  FROM generate_series(1, 5) g;
INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, origem, especie, serie,
                                   numero_documento, situacao, forma_emissao, valor_total, data_criacao, data_emissao,
                                   chave_acesso, protocolo, data_autorizacao)
VALUES (98101, 98, 1, 'A', 'NFE', '1', 9801, 'A', 1, 28410.00, TIMESTAMP '2026-03-03 08:00:00',
        TIMESTAMP '2026-03-03 08:00:00',
        '17260366777888000121550010000098011000098016', '100000000098101', TIMESTAMP '2026-03-03 08:05:00'),
       (99101, 99, 1, 'A', 'NFE', '1', 9901, 'A', 1, 3975.00, TIMESTAMP '2026-03-03 09:00:00',
        TIMESTAMP '2026-03-03 09:00:00',
        '51260377888999000122550010000099011000099011', '100000000099101', TIMESTAMP '2026-03-03 09:05:00');
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, situacao, origem,
                                  marca, data_emissao, id_nota_fiscal)
VALUES (98101, 9801, 98, 98101, 'I', 'A', NULL, TIMESTAMP '2026-03-03 00:00:00', 98101),
       (99101, 9901, 99, 99101, 'I', 'A', 'CAMPO ALEGRE', TIMESTAMP '2026-03-03 00:00:00', 99101);
INSERT INTO kaldo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, codigo_produto,
                                         codigo_unidade_medida, quantidade, peso)
SELECT 98100 + g, 98101, 'Corte bovino ' || g, 'RF' || lpad(g::text, 2, '0'), 'KG', g, 640 + g * 11.5
  FROM generate_series(1, 12) g
UNION ALL
SELECT 99100 + g, 99101, 'Couro ' || g, 'CA' || lpad(g::text, 2, '0'), 'KG', 8 * g, 390 + g * 6
  FROM generate_series(1, 5) g;
-- The plant issues NF-e through the demo's document server (tools/run wires its
-- address and login), so the centre shows its server panel with "Certificados".
INSERT INTO kaldo_nfe.parametros (codigo_empresa, edoc_delimitador, qtd_dias_notificacao, identificacao_ambiente_nfe)
VALUES (98, '|', 50, 2), (99, '|', 50, 2);
-- The demo user sees the plant (this file comes after the file that grants
-- the companies created before it).
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa)
SELECT 'KALDO_DEMO', e.codigo_empresa
  FROM kaldo_fis.empresa e
 WHERE e.codigo_empresa IN (98, 99)
   AND NOT EXISTS (SELECT 1 FROM kaldo.empresas_permitidas_dados p
                    WHERE p.usuario = 'KALDO_DEMO' AND p.codigo_empresa = e.codigo_empresa);
