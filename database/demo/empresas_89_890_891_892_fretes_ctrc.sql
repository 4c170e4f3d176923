-- Freight bills (the register "Conhecimento de Transportes Rodoviário de
-- Cargas", kaldo-host --tela fretes-ctrc, then choose the company):
--   89   issues CT-e in production (numbers from kaldo_mat.gerar_numero_cte, series "1");
--   890, 891 homologation, sharing one number series; 892 homologation, numbering alone.
-- Prices of the three kinds with tolls, cargo natures (one inactive, one with
-- fixed title values), entities of the demo user's set-up (one of type "E"),
-- a rural property, vehicles with and without RNTRC, CFOP rows by state pair
-- and bills pending, printed and cancelled. Keys 89500 to 89599 (companies above).
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade) VALUES
 (89, 'Frigorífico Araguaia Transportes', '89.089.089/0001-89', 'MT', 'Cuiabá'),
 (890, 'Curtume Xingu', '89.089.890/0001-90', 'MT', 'Sinop'),
 (891, 'Graxaria Teles Pires', '89.089.891/0001-91', 'MT', 'Sorriso'),
 (892, 'Fazenda Boa Vista Logística', '89.089.892/0001-92', 'MT', 'Cáceres');
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa)
SELECT 'KALDO_DEMO', c FROM unnest(ARRAY[89, 890, 891, 892]) c;

INSERT INTO kaldo_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('SP', 'SP', 3), ('MT', 'MT', 5), ('GO', 'GO', 5)
ON CONFLICT (uf) DO NOTHING;
INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf) VALUES
 (89501, 'Cuiabá', 'MT'), (89502, 'Campinas', 'SP'), (89503, 'Rondonópolis', 'MT'), (89504, 'Goiânia', 'GO');
INSERT INTO kaldo_fin.cep (cep, logradouro, codigo_cidade, cidade, uf) VALUES
 ('78895-000', 'Estrada da Fazenda Santa Rosa', 89503, 'Rondonópolis', 'MT');

-- The parties, in the demo user's entity set-up (types 89501 customer, 89502 supplier).
INSERT INTO kaldo_ven.entidade (id_entidade, nome, fantasia, tipo_entidade, cpf_cnpj, endereco, numero, cidade, uf,
                                rg_inscricao) VALUES
 (89501, 'Remetente Paulista Alimentos Ltda', 'Paulista', 'J', '89.501.000/0001-01', 'Rua das Flores', '10', 'Campinas', 'SP', '244.556.778.110'),
 (89502, 'Distribuidora Mato Grosso S.A.', 'DMT', 'J', '89.502.000/0001-02', 'Avenida Central', '200', 'Cuiabá', 'MT', '13.345.678-9'),
 (89503, 'João Pereira (produtor eventual)', 'João Pereira', 'E', '895.030.000-03', 'Sítio Alegre', 'S/N', 'Rondonópolis', 'MT', NULL),
 (89504, 'Frigorífico Araguaia Transportes', 'Araguaia', 'J', '89089089000189', 'Rodovia BR-364', 'km 5', 'Cuiabá', 'MT', '13.999.999-0'),
 (89505, 'Indústria Goiana de Rações', 'IGR', 'J', '89.505.000/0001-05', 'Rua 44', '12', 'Goiânia', 'GO', '10.111.222-3');
INSERT INTO kaldo_ven.setup_entidade (id_setup_entidade, username) VALUES (89501, 'KALDO_DEMO');
INSERT INTO kaldo_ven.item_setup_entidade (id_item_setup_entidade, id_setup_entidade, id_tipo_entidade) VALUES
 (89501, 89501, 89501), (89502, 89501, 89502);
INSERT INTO kaldo_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade) VALUES
 (89501, 89501, 89501), (89502, 89502, 89501), (89503, 89503, 89501), (89504, 89504, 89502), (89505, 89505, 89501);
INSERT INTO kaldo_pec.propriedade_rural (id_propriedade_rural, descricao, cep, inscricao_produtor, id_entidade) VALUES
 (89501, 'Fazenda Santa Rosa', '78895-000', '13.456.789-0', 89503);

INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES
 (89501, 89504, 'Frigorífico Araguaia Transportes');
INSERT INTO kaldo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, registro_70) VALUES
 (89501, 'Saída de frete', 'F', 0);
INSERT INTO kaldo_ven.parametros (codigo_empresa, fornecedor_frete, fornecedor_titulo_frete, observacao_ctrc,
       icms_pago_tomador, controla_ctrc_empresa, utiliza_cte, identificacao_ambiente_cte, serie_cte,
       categoria_frete_saida, gerar_receber_frete_terceiro) VALUES
 (89, 89501, 89501, 'MERCADORIA SEGURADA CONFORME APOLICE 4471', 0, 1, 1, 1, '1', 89501, 1),
 (890, 89501, 89501, NULL, 1, 0, 0, 2, NULL, 89501, 0),
 (891, 89501, 89501, NULL, 0, 0, 0, 2, NULL, 89501, 0),
 (892, 89501, 89501, NULL, 0, 1, 0, 2, NULL, NULL, 0);

INSERT INTO kaldo_pec.natureza_carga (id_natureza_carga, descricao, situacao, inclui_titulo_pagar,
       codigo_empenho_pagar, codigo_empenho_receber, objeto_custo_pagar, objeto_custo_receber) VALUES
 (89501, 'Sebo bovino', 'A', 0, NULL, NULL, NULL, NULL),
 (89502, 'Farinha de carne e ossos', 'A', 1, 31101, 41101, 89501, 89502),
 (89503, 'Couro salgado (desativada)', 'I', 0, NULL, NULL, NULL, NULL);
INSERT INTO kaldo_pec.preco_frete (id_preco_frete, codigo_empresa, complemento_cidade, tipo_frete, valor_frete, valor_pedagio) VALUES
 (89501, 89, 'Cuiabá - Campinas (carne)', '1', 185.00, 42.30),
 (89502, 89, 'Cuiabá - Campinas (farinha)', '2', 120.00, 42.30),
 (89503, 89, 'Rondonópolis - Cuiabá (sebo)', '3', 80.00, 11.80),
 (89504, 890, 'Sinop - Cuiabá (sebo)', '3', 95.00, NULL);

INSERT INTO kaldo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_reducao) VALUES
 ('895', 'Tributada com redução de base (frete)', 1)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_mat.natureza_operacao (codigo_natureza_operacao, nome, descricao, operacao)
SELECT c, n, n, 'S' FROM (VALUES (5353, 'Prestação de serviço de transporte estadual'),
                                 (6353, 'Prestação de serviço de transporte interestadual')) v(c, n)
 WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.natureza_operacao o WHERE o.codigo_natureza_operacao = v.c);
INSERT INTO kaldo_ven.natureza_operacao_frete (id_natureza_operacao_frete, codigo_empresa, uf_remetente,
       uf_destinatario, codigo_natureza_operacao) VALUES
 (89501, 89, 'SP', 'MT', 6353), (89502, 89, 'MT', 'MT', 5353), (89503, 89, 'MT', 'SP', 6353), (89504, 89, 'MT', 'GO', 6353);

INSERT INTO kaldo_fro.marca (codigo_marca, descricao) VALUES (89501, 'Volvo'), (89502, 'Mercedes-Benz');
INSERT INTO kaldo_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, placa_carreta, rntrc,
       codigo_marca, ativo_inativo) VALUES
 (89501, 'Volvo FH 540 graneleiro', 'QBF 8D95', 'MT', 'QBG 1C02', '048123456', 89501, 'A'),
 (89502, 'Mercedes Atego 2426 (sem RNTRC)', 'QBH 2E33', 'MT', NULL, NULL, 89502, 'A');

INSERT INTO kaldo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, situacao, situacao_cte, liberado,
       data_emissao, quempaga, tipo_preco, id_preco_frete, id_entidade_remetente, id_entidade_destinatario,
       endereco_destinatario, cidade_destinatario, uf_destinatario, id_natureza_carga, id_cidade_coleta,
       id_cidade_entrega, codigo_natureza_operacao, situacao_tributacao_icms, peso_frete, valor_subtotal,
       valor_pedagio, base_calculo, aliquota, valor_icms, valor_total, codigo_veiculo, marca_veiculo, placa,
       uf_placa, tipo_viagem, tipo_conhecimento, tipo_servico, nota_propria, unidade_medida, total_fatura,
       codigo_frete, propriedade_rural_remetente, propriedade_rural_destinatario)
VALUES
 (89501, 89, 1, '1', 'P', 'D', 0, CURRENT_DATE, 0, 1, 89501, 89501, 89502, 'Avenida Central 200', 'Cuiabá', 'MT',
  89501, 89502, 89501, 6353, 0, 27450, 5078.25, 42.30, 5120.55, 12, 614.47, 5120.55, 89501, 'Volvo', 'QBF 8D95',
  'MT', 'I', 'N', 0, 1, 1, 98500, 0, 0, 0),
 (89502, 89, 2, '1', 'I', 'D', 0, CURRENT_DATE, 1, 2, 89502, 89501, 89502, 'Avenida Central 200', 'Cuiabá', 'MT',
  89502, 89502, 89501, 6353, 0, 18000, 2160.00, 42.30, 2202.30, 12, 264.28, 2202.30, 89501, 'Volvo', 'QBF 8D95',
  'MT', 'I', 'N', 0, 1, 1, 40200, 0, 0, 0),
 (89503, 89, 3, '1', 'C', 'D', 0, CURRENT_DATE, 0, 3, 89503, 89503, 89502, 'Avenida Central 200', 'Cuiabá', 'MT',
  89501, 89503, 89501, 5353, 0, 9200, 736.00, 11.80, 747.80, 0, 0, 747.80, NULL, NULL, NULL,
  NULL, 'V', 'N', 0, 0, 1, 12800, 0, 1, 0),
 (89504, 890, 7, 'F', 'P', 'D', 0, CURRENT_DATE, 0, 3, 89504, 89503, 89505, 'Rua 44 12', 'Goiânia', 'GO',
  89501, 89503, 89504, 6353, 0, 12000, 1140.00, 0, 1140.00, 7, 79.80, 1219.80, 89502, 'Mercedes-Benz', 'QBH 2E33',
  'MT', 'I', 'N', 0, 1, 1, 21000, 0, 0, 0),
 (89505, 891, 8, 'F', 'P', 'D', 0, CURRENT_DATE, 0, 3, NULL, 89501, 89502, 'Avenida Central 200', 'Cuiabá', 'MT',
  89501, 89502, 89501, 6353, 0, 5000, 400.00, 0, 400.00, 0, 0, 400.00, NULL, NULL, NULL,
  NULL, 'I', 'N', 0, 1, 1, 9000, 0, 0, 0),
 (89506, 892, 3, 'U', 'P', 'D', 0, CURRENT_DATE, 0, 3, NULL, 89501, 89502, 'Avenida Central 200', 'Cuiabá', 'MT',
  89501, 89502, 89501, 6353, 0, 3000, 240.00, 0, 240.00, 0, 0, 240.00, NULL, NULL, NULL,
  NULL, 'I', 'N', 0, 1, 1, 5000, 0, 0, 0);
UPDATE kaldo_pec.frete_ctrc SET id_propriedade_remetente = 89501 WHERE id_frete_ctrc = 89503;

-- The bills' life cycle (release, title data, printing, manifests):
--   89501 outside payer (T): receivable title only; 89507 group-company freight
--   (C, the sender is company 89's own entity): payable side; with the setting
--   gerar_titulo_frete_ctrc = 1 every bill also asks for the payable title (G).
--   Each pending bill transports one note; the printed bill 89502 names 34
--   outgoing notes (7001 to 7034) for its cargo manifest.
INSERT INTO kaldo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
 (89501, 'Fretes de farinha', 1), (89502, 'Fretes de sebo', 1);
INSERT INTO kaldo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (89501, 'Receitas de fretes', 'R');
INSERT INTO kaldo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES
 (31101, 'Fretes sobre compras', 89501, 1, 1), (41101, 'Receita de fretes', 89501, 1, 1),
 (89501, 'Fretes entre empresas do grupo', 89501, 1, 1);
INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) VALUES
 (89501, 89, '41101', 'Receita de fretes', 1), (89502, 89, '31101', 'Fretes sobre compras', 0);
INSERT INTO kaldo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES (89501, 89502);
INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (89501, 'Boleto de frete');
UPDATE kaldo_ven.parametros SET objeto_custo_receber_frete = 89502, especie_cobranca_frete = '89501',
       empenho_frete = 31101, empenho_receber_de_frete = 41101, empenho_receber_fe_frete = 41101
 WHERE codigo_empresa IN (89, 890, 891, 892);
INSERT INTO kaldo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, situacao, situacao_cte, liberado,
       data_emissao, quempaga, tipo_preco, id_entidade_remetente, id_entidade_destinatario, id_natureza_carga,
       id_cidade_coleta, id_cidade_entrega, codigo_natureza_operacao, situacao_tributacao_icms, peso_frete,
       valor_subtotal, base_calculo, aliquota, valor_icms, valor_total, codigo_veiculo, marca_veiculo, placa, uf_placa,
       tipo_viagem, tipo_conhecimento, tipo_servico, nota_propria, unidade_medida, total_fatura, codigo_frete,
       propriedade_rural_remetente, propriedade_rural_destinatario)
VALUES (89507, 89, 4, '1', 'P', 'D', 0, CURRENT_DATE, 0, 2, 89504, 89502, 89502, 89501, 89503, 5353, 0, 15000,
        1800.00, 1800.00, 12, 216.00, 1800.00, 89501, 'Volvo', 'QBF 8D95', 'MT', 'I', 'N', 0, 1, 1, 36000, 0, 0, 0);
INSERT INTO kaldo_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, nota_fiscal_propria, modelo_nf, serie,
       numero_documento, data_emissao, valor_produtos, valor_total_nf, codigo_natureza_operacao, chave_acesso_nfe)
VALUES
 (89501, 89501, 0, '55', '1', 45871, CURRENT_DATE, 98500, 98500, 5101, '35261289501000000101550010000458711000458719'),
 (89502, 89507, 0, '1A', '2', 3321, CURRENT_DATE, 36000, 36000, 5101, NULL),
 (89503, 89504, 0, '55', '1', 45872, CURRENT_DATE, 21000, 21000, 6101, '52261289505000000105550010000458721000458724');
INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES
 (89501, 'Distribuidora Mato Grosso S.A.', 89502);
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, serie, valor_total)
SELECT 89550 + g, 7000 + g, 89, 89501, '1', 1500 + 10 * g FROM generate_series(1, 34) g;
UPDATE kaldo_pec.frete_ctrc SET notas_manifesto = (SELECT string_agg(CAST(7000 + g AS varchar), ', ')
                                                     FROM generate_series(1, 34) g)
 WHERE id_frete_ctrc = 89502;
