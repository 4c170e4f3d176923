-- Demo of the incoming-invoice list ("--tela notas-entrada"): company 1360,
-- permitted to the demo user, with one note in each situation of the list
-- (open, warnings, divergent, cancelled, denied, closed, awaiting analysis,
-- analysed), a divergent note written off (listed as closed), an imported
-- note with a confirmed manifest, and a note keyed
-- 35240112345678000195550010000001231000000011; company 1361 (Uruguay, series
-- "A") the demo user may not see. Countries 55, 598 and 5860, the state SP
-- (tax-authority code 35), the supplier 12345678000195 of an active entity,
-- a client, the purchase, printing-return, freight and rural-producer
-- categories and the models "55", "57" and "01". The unified incoming
-- screens are switched on; company 1360 uses the divergence console, so the
-- two analysis boxes show. Choose "(1360) ..." or "<Todas>" in the company box.
-- Keys 1360-1364, 136001-136399. The keyed notes 123, 124 and 128 were issued in
-- January 2024.
UPDATE kaldo.config_kaldo SET ativa_nota_entrada_unificada = 1;

UPDATE kaldo_fis.pais SET id_pais = 55 WHERE codigo_pais = 55;
INSERT INTO kaldo_fis.pais (codigo_pais, id_pais, nome) VALUES (55, 55, 'Brasil') ON CONFLICT (codigo_pais) DO NOTHING;
INSERT INTO kaldo_fis.pais (codigo_pais, id_pais, nome) VALUES (598, 598, 'Uruguai'), (5860, 5860, 'Paraguai')
ON CONFLICT (codigo_pais) DO NOTHING;
INSERT INTO kaldo_mat.estado (uf, nome) VALUES ('SP', 'São Paulo') ON CONFLICT (uf) DO NOTHING;
UPDATE kaldo_mat.estado SET codigo_orgao_sefaz = 35 WHERE uf = 'SP';

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, codigo_pais, id_pais) VALUES
  (1360, 'Frigorífico Demonstração Entradas', '13600000000191', 'SP', 'Campinas', 55, 55),
  (1361, 'Frigorífico Demonstração Montevidéu', '13610000000172', 'EX', 'Montevidéu', 598, 598);
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 1360);
INSERT INTO kaldo_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES (1360, 1), (1361, 0);
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor, fluxo_entrada)
VALUES (1360, 1, 2, 0, 'EN'), (1361, 0, 2, 0, NULL);

INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, razao_social, cpf_cnpj, uf, tipo_entidade) VALUES
  (136001, 1, 'Fornecedora de Embalagens', 'Fornecedora de Embalagens Ltda', '12345678000195', 'SP', 'F'),
  (136002, 1, 'Mercado Central', 'Mercado Central S/A', '98765432000198', 'SP', 'C');
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao) VALUES
  (136001, 136001, 'Fornecedora de Embalagens Ltda', '12345678000195', 'SP', 'A');
INSERT INTO kaldo_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf) VALUES
  (136002, 136002, 'Mercado Central S/A', '98765432000198', 'SP');

INSERT INTO kaldo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico) VALUES
  (136055, '55', 'Nota Fiscal Eletrônica', 1), (136057, '57', 'Conhecimento de Transporte Eletrônico', 1),
  (136001, '01', 'Nota Fiscal Modelo 1/1A', 0);
INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
                                              id_modelo_documento_efd, devolucao, imprime_nota_devolucao, frete)
VALUES (136001, 'Compra de Mercadorias', 'S', 136055, 0, 0, 0),
       (136002, 'Devolução de Cliente com Emissão', 'S', 136055, 1, 1, 0),
       (136003, 'Frete sobre Compras', 'N', 136057, 0, 0, 1),
       (136004, 'Compra de Produtor Rural', 'S', 136001, 0, 0, 0),
       (136005, 'Devolução de Cliente', 'S', 136001, 1, 0, 0);

-- One note per situation, entered in the last days; the second and the
-- third are returns of the client.
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
            data_emissao, data_entrada, codigo_fornecedor, codigo_cliente, sequencial_categoria_entrada,
            id_modelo_documento_efd, chave_acesso_nfe, situacao, origem, conferida, valor_total, total_produtos,
            descontos, despesas_acessorias, frete, valor_ipi, substituicao_icms, valor_servico, senha, codigo_indice,
            tipo_frete, importada, data_baixa_divergencia, usuario_baixa_divergencia, justificativa_baixa_divergen,
            tipo_documentos_relacionados, rateio_manual, voucher, voucher_utilizado)
SELECT n.chave, 1360, n.numero, '1', n.especie, date_trunc('day', LOCALTIMESTAMP(0)) - n.dias * interval '1 day',
       date_trunc('day', LOCALTIMESTAMP(0)) - (n.dias - 1) * interval '1 day',
       CASE WHEN n.cliente THEN NULL ELSE 136001 END, CASE WHEN n.cliente THEN 136002 END, n.categoria,
       n.modelo, n.chave_nfe, n.situacao, 'M', 'N', n.valor, n.valor, 0, 0, 0, 0, 0, 0, n.chave - 136000, 1, 'C',
       n.importada, CASE WHEN n.baixa THEN date_trunc('day', LOCALTIMESTAMP(0)) END,
       CASE WHEN n.baixa THEN 'KALDO_DEMO' END, CASE WHEN n.baixa THEN 'Diferença de peso aceita pelo comprador' END,
       'NE', 0, 0, 0
  FROM (VALUES
    (136011, 123, 'NFE', 1, false, 136001, 136055, '35240112345678000195550010000001231000000011', 'A', 15234.50, 0, false),
    (136012, 124, 'NFE', 2, true,  136002, 136055, '35240198765432000198550010000001241000000017', 'V', 2890.00, 0, false),
    (136013, 1125, 'NFE', 3, true,  136002, 136055, NULL, 'D', 1250.75, 0, false),
    (136014, 1126, 'NFE', 4, false, 136001, 136055, NULL, 'C', 980.00, 0, false),
    (136015, 1127, 'NFE', 5, false, 136001, 136055, NULL, 'R', 4410.20, 0, false),
    (136016, 128, 'NFE', 6, false, 136001, 136055, '35240112345678000195550010000001281000000018', 'F', 22875.00, 1, false),
    (136017, 1129, 'CTE', 7, false, 136003, 136057, NULL, 'O', 1875.40, 0, false),
    (136018, 1130, 'NF',  8, false, 136004, 136001, NULL, 'L', 36500.00, 0, false),
    (136019, 1131, 'NFE', 9, false, 136001, 136055, NULL, 'D', 5120.00, 0, true)
  ) AS n(chave, numero, especie, dias, cliente, categoria, modelo, chave_nfe, situacao, valor, importada, baixa);
-- The keyed notes were issued in January 2024, as their keys say.
UPDATE kaldo_mat.nota_entrada SET data_emissao = TIMESTAMP '2024-01-15 00:00:00'
 WHERE sequencial_nota_entrada IN (136011, 136012, 136016);
-- The imported note's confirmed manifest.
INSERT INTO kaldo_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, codigo_empresa, evento, usuario, data_evento)
VALUES (136001, '35240112345678000195550010000001281000000018', 1360, '2', 'KALDO_DEMO', LOCALTIMESTAMP(0) - interval '1 day'),
       (136002, '35240112345678000195550010000001281000000018', 1360, '1', 'KALDO_DEMO', LOCALTIMESTAMP(0));

-- A note of the company the demo user may not see.
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, situacao, origem, valor_total, senha)
VALUES (136031, 1361, 5001, 'A', 'NF', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        136001, 136001, 'A', 'M', 700, 31);

-- The header checks ("&Altera" on a note of company 1362, then "&Grava"):
-- note 136201 came in through the accounting API (refused at once); supplier
-- 136201 has the notes 136202 "nfe" and 136203 "NFE" of one number (the
-- species question); supplier 136202's entity is inactive (136204); supplier
-- 136203 is of RJ, whose tax-authority code is missing, on an electronic
-- model (136205); 136206 to 136208 are a chain of complements (the first is
-- the origin); 136209 delivers a purchase order (its delete is refused);
-- 136210 has a physical reception two days after its entry (the date
-- question); the producer category 136204 numbers series 920 to 969 of the
-- company's parameters. Company 1363 (Paraguay) keeps stamp T-1363 of
-- supplier 136201.
INSERT INTO kaldo_mat.estado (uf, nome) VALUES ('RJ', 'Rio de Janeiro') ON CONFLICT (uf) DO NOTHING;
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, codigo_pais, id_pais) VALUES
  (1362, 'Frigorífico Demonstração Conferências', '13620000000117', 'SP', 'Campinas', 55, 55),
  (1363, 'Frigorífico Demonstração Assunção', '13630000000198', 'EX', 'Assunção', 5860, 5860);
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 1362);
INSERT INTO kaldo_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES (1362, 0);
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor, fluxo_entrada,
                                  serie_nfe_ent_produtor_rural, especie_nfe_ent_produtor_rural)
VALUES (1362, 1, 2, 0, 'EN', '920', 'NFE');
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, razao_social, cpf_cnpj, uf, tipo_entidade, codigo_entidade) VALUES
  (136201, 1, 'Laticínios Serra Azul', 'Laticínios Serra Azul Ltda', '23456789000106', 'SP', 'F', 136201),
  (136202, 0, 'Embalagens Antigas', 'Embalagens Antigas Ltda', '34567890000117', 'SP', 'F', 136202),
  (136203, 1, 'Temperos Fluminenses', 'Temperos Fluminenses Ltda', '45678901000128', 'RJ', 'F', 136203);
INSERT INTO kaldo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao) VALUES
  (136201, 136201, 'Laticínios Serra Azul Ltda', '23456789000106', 'SP', 'A'),
  (136202, 136202, 'Embalagens Antigas Ltda', '34567890000117', 'SP', 'A'),
  (136203, 136203, 'Temperos Fluminenses Ltda', '45678901000128', 'RJ', 'A');
UPDATE kaldo_mat.categoria_nota_entrada SET nfe_produtor_rural = 1 WHERE sequencial_categoria_entrada = 136004;
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, id_modelo_documento_efd, chave_acesso_nfe,
            situacao, origem, conferida, valor_total, total_produtos, senha, codigo_indice, tipo_frete, importada,
            importacao_verantis_api, nota_complemento, serie_complemento)
SELECT n.chave, 1362, n.numero, '1', n.especie, date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days',
       date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days', n.fornecedor, 136001, n.modelo, NULL, 'A', 'M', 'N',
       n.valor, n.valor, n.chave - 136000, 1, 'C', 0, n.api, n.complemento, CASE WHEN n.complemento IS NOT NULL THEN '1' END
  FROM (VALUES
    (136201, 2001, 'NFE', 136201, 136001, 1200.00, 1, NULL),
    (136202, 2002, 'nfe', 136201, 136001, 340.00, NULL, NULL),
    (136203, 2002, 'NFE', 136201, 136001, 340.00, NULL, NULL),
    (136204, 2004, 'NFE', 136202, 136001, 95.50, NULL, NULL),
    (136205, 2005, 'NFE', 136203, 136055, 410.00, NULL, NULL),
    (136206, 2006, 'NFE', 136201, 136001, 5000.00, NULL, NULL),
    (136207, 2007, 'NFE', 136201, 136001, 150.00, NULL, 2006),
    (136208, 2008, 'NFE', 136201, 136001, 75.00, NULL, 2007),
    (136209, 2009, 'NFE', 136201, 136001, 880.00, NULL, NULL),
    (136210, 2010, 'NFE', 136201, 136001, 2300.00, NULL, NULL)
  ) AS n(chave, numero, especie, fornecedor, modelo, valor, api, complemento);
INSERT INTO kaldo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, codigo_fornecedor,
                                    data_emissao, valor_total)
VALUES (2026, 136201, 'OC-136201', 1362, 136201, date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days', 880.00);
INSERT INTO kaldo_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
VALUES (136209, 2026, 136201);
INSERT INTO kaldo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie, id_entidade,
                                        tipo_documento, data_recepcao)
VALUES (136201, 1362, 2010, '1', 136201, 'N', date_trunc('day', LOCALTIMESTAMP(0)));
INSERT INTO kaldo_fis.controle_timbrado (id_controle_timbrado, numero_timbrado, codigo_fornecedor, data_validade)
VALUES (136201, 'T-1363', 136201, date_trunc('day', LOCALTIMESTAMP(0)) + interval '1 year');

-- The detail screen ("&Altera" on a note of company 1364): note 136301 (open,
-- entered today) has three items with their ICMS, IPI, PIS and COFINS and no
-- tax lines yet (the "Impostos" tab derives them), one item with a rate
-- differential; note 136302, a freight note of category 136003, carries the
-- freight of 136301, whose cost distribution it shares on the "Financeiro"
-- tab. The cost distribution applies to notes entered from five days ago on:
-- 136307 (entered seven days ago) is before it. Note 136303 (open, without
-- items) has only tax lines, from which the items tab derives one item of the
-- service material 136301; 136304 is closed, 136305 divergent, 136306
-- awaiting analysis and 136307 imported. Keys 1364, 136301-136399.
UPDATE kaldo.config_kaldo SET data_sistema_custo_ne = date_trunc('day', LOCALTIMESTAMP(0)) - interval '5 days',
                              gerar_item_entrada = 1;
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, codigo_pais, id_pais) VALUES
  (1364, 'Frigorífico Demonstração Detalhes', '13640000000100', 'SP', 'Campinas', 55, 55);
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 1364);
INSERT INTO kaldo_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES (1364, 1);
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor, fluxo_entrada)
VALUES (1364, 1, 2, 0, 'EN');
INSERT INTO kaldo_mat.material (codigo_material, nome) VALUES
  (136301, 'Serviço de Manutenção'), (136302, 'Caixa de Papelão 60x40'), (136303, 'Fita Adesiva 48mm')
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO kaldo_mat.parametro_materiais (codigo_empresa, codigo_material_servico) VALUES (1364, 136301);
INSERT INTO kaldo_ger.grupo_workflow (id_grupo_workflow, id_tabela_base, ativo, descricao)
VALUES (136301, 1, 0, 'Divergências de Notas de Entrada');
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, sequencial_categoria_entrada, id_modelo_documento_efd, situacao, origem,
            conferida, valor_total, total_produtos, descontos, despesas_acessorias, frete, valor_ipi, substituicao_icms,
            valor_servico, senha, codigo_indice, tipo_frete, importada, tipo_documentos_relacionados, rateio_manual,
            voucher, voucher_utilizado)
VALUES (136301, 1364, 3001, '1', 'NF', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        136001, 136001, 136001, 'A', 'M', 'N', 3150.00, 3000.00, 0, 0, 0, 150.00, 0, 0, 301, 1, 'C', 0, 'NE', 0, 0, 0),
       (136302, 1364, 3002, '1', 'CTR', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        136001, 136003, 136001, 'A', 'M', 'N', 300.00, 300.00, 0, 0, 0, 0, 0, 0, 302, 1, 'C', 0, 'NE', 0, 0, 0),
       (136303, 1364, 3003, '1', 'NF', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        136001, 136001, 136001, 'A', 'M', 'N', 800.00, 800.00, 0, 0, 0, 0, 0, 0, 303, 1, 'C', 0, 'NE', 0, 0, 0),
       (136304, 1364, 3004, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 136001, 136001, 136055, 'F', 'M', 'S', 640.00, 640.00,
        0, 0, 0, 0, 0, 0, 304, 1, 'C', 0, 'NE', 0, 0, 0),
       (136305, 1364, 3005, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 136001, 136001, 136001, 'D', 'M', 'N', 720.00, 720.00,
        0, 0, 0, 0, 0, 0, 305, 1, 'C', 0, 'NE', 0, 0, 0),
       (136306, 1364, 3006, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '2 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 day', 136001, 136001, 136055, 'O', 'M', 'N', 510.00, 510.00,
        0, 0, 0, 0, 0, 0, 306, 1, 'C', 0, 'NE', 0, 0, 0),
       (136307, 1364, 3007, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '8 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '7 days', 136001, 136001, 136055, 'A', 'M', 'N', 1290.00, 1290.00,
        0, 0, 0, 0, 0, 0, 307, 1, 'C', 1, 'NE', 0, 0, 0);
INSERT INTO kaldo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
            valor_unitario, valor_total, codigo_natureza_operacao, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe,
            base_calculo_ipi, aliquota_ipi_nfe, valor_ipi_nfe, base_calculo_pis, aliquota_percentual_pis, valor_pis_nfe,
            base_calculo_cofins, aliquota_percentual_cofins, valor_cofins_nfe, diferencial_aliquota)
VALUES (136301, 136301, 136302, 1000, 2.00, 2000.00, 1102, 2000.00, 12, 240.00, 2000.00, 5, 100.00, 2000.00, 1.65, 33.00,
        2000.00, 7.6, 152.00, NULL),
       (136302, 136301, 136303, 100, 5.00, 500.00, 1102, 500.00, 12, 60.00, 500.00, 5, 25.00, 500.00, 1.65, 8.25,
        500.00, 7.6, 38.00, NULL),
       (136303, 136301, 136303, 100, 5.00, 500.00, 2102, 500.00, 7, 35.00, 500.00, 5, 25.00, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO kaldo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)
VALUES (136301, 1364, '3.1.01', 'Embalagens'), (136302, 1364, '3.1.02', 'Material de Consumo');
INSERT INTO kaldo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_conta_contabil, valor, origem)
VALUES (136301, 136301, 136301, 2000.00, 'M'), (136302, 136301, 136302, 1000.00, 'M');
INSERT INTO kaldo_mat.frete_nota_entrada (sequencial_frete_nota_entrada, sequencial_nota_frete, sequencial_nota_entrada)
VALUES (136301, 136302, 136301);
INSERT INTO kaldo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
            codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem)
VALUES (136301, 136303, 11, 1, 1933, 800.00, 5, 40.00, 'M');
