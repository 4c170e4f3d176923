-- Notification screen and traceability demo (keys 50000-50999): process 1
-- (finance) sends from its default address with two templates; two customers
-- with finance addresses and one without any. Company 1 takes part in the
-- traceability service and has a failure-notice template (its service
-- address, user and password are left for the installation to fill), and
-- its loading 50500 carries two orders of a taking-part client (50501) whose
-- boxes come from a local slaughter: boning 50602 of a carcass-side quarter,
-- the animal's carcass weighing, and a rural property with CAR and NIRF.
INSERT INTO kaldo.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (1, 'Financeiro', 'financeiro@frigorifico.example')
ON CONFLICT (id_processo_notificacao) DO NOTHING;
INSERT INTO kaldo.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)
VALUES (50001, 1, 'Títulos em aberto', 'Prezado cliente, segue a relação dos títulos em aberto: <LISTA_ANEXO>.'),
       (50002, 1, 'Boleto do mês', 'Segue o boleto com vencimento no dia 10/01/2027.');
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, codigo_entidade, nome)
VALUES (50001, 1, 50001, 'Casa de Carnes Pampa Ltda'), (50002, 1, 50002, 'Mercado Serra Azul S.A.'),
       (50003, 1, 50003, 'Empório Vale Verde')
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO kaldo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
VALUES (50001, 50001, 'FI', 'financeiro@pampa.example'), (50002, 50001, 'FI', 'contas@pampa.example'),
       (50003, 50001, 'CP', 'compras@pampa.example'), (50004, 50002, 'FI', 'pagar@serraazul.example');

INSERT INTO kaldo.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (50010, 'Rastreabilidade', 'rastreio@frigorifico.example');
INSERT INTO kaldo.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)
VALUES (50010, 50010, 'Falha Safe Trace - romaneio <SEQUENCIAL_ROMANEIO>',
        'O envio do romaneio <SEQUENCIAL_ROMANEIO> ao Safe Trace falhou. Resposta: ');
UPDATE kaldo_ven.parametros SET integra_safe_trace = 1, destinatario_safe_trace = 'qualidade@frigorifico.example',
       id_auto_texto_safe_trace = 50010
 WHERE codigo_empresa = 1;

-- The loading: two orders, one box each (product with EAN-13; product with a
-- barcode only), one invoice each.
UPDATE kaldo_fis.empresa SET sif = COALESCE(sif, '2001') WHERE codigo_empresa = 1;
INSERT INTO kaldo_fin.cliente (codigo_cliente, razao_social, cgc, ativo_safe_trace)
VALUES (50501, 'Rede Rastreada Supermercados S.A.', '04.321.987/0001-55', 1);
INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (50500, 1);
INSERT INTO kaldo_ven.pedido (sequencial_pedido, numero_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente)
VALUES (50501, 50501, 50500, 1, 50501), (50502, 50502, 50500, 1, 50501);
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_empresa, nota_saida)
VALUES (50501, 50501, 1, 50501), (50502, 50502, 1, 50502);
INSERT INTO kaldo_ven.produto (sequencial_produto, descricao, codigo_barra)
VALUES (50501, 'Contrafilé Bovino Resfriado', '7891000505011'), (50502, 'Alcatra Bovina Resfriada', '7891000505028');
INSERT INTO kaldo_ven.produto_ean (sequencial_produto, codigo_empresa, ean, padrao)
VALUES (50501, 1, '7896000505018', '13');
INSERT INTO kaldo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)
VALUES (50501, 50501, 50501), (50502, 50502, 50502);
INSERT INTO kaldo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso)
VALUES (50701, 50501, 18.35), (50702, 50502, 1024.5);
INSERT INTO kaldo_pcp.familia (id_familia, descricao) VALUES (50600, 'Traseiro');
INSERT INTO kaldo_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_familia) VALUES (50600, 1, 50600);
INSERT INTO kaldo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_sif) VALUES (50601, 50600, '2001');
INSERT INTO kaldo_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, data_movimento)
VALUES (50602, 50601, 50603, '2026-12-14 07:10:00');
-- The boxes are found by the order-item batch they went into, not by their own keys
-- (the second box's key is the first order's batch link).
INSERT INTO kaldo_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, id_tabela_pcp, numero_caixa, data_producao,
                                    data_abate, codigo_sif, id_pallet_expedicao)
VALUES (50603, NULL, NULL, NULL, NULL, NULL, '2001', NULL),
       (50711, 50701, 50600, 'CX0050701', '2026-12-14 08:00:00', '2026-12-13', '2001', 5071),
       (50701, 50702, 50600, 'CX0050702', '2026-12-14 08:05:00', '2026-12-13', '2001', 5071);
INSERT INTO kaldo_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (50600, 'Mediana');
INSERT INTO kaldo_pec.grupo_especie (id_grupo_especie, descricao) VALUES (50600, 'Bovino');
INSERT INTO kaldo_pec.especie_gado (id_especie_gado, descricao, id_grupo_especie) VALUES (50600, 'Boi', 50600);
INSERT INTO kaldo_ven.entidade (id_entidade, ativa, nome, cpf_cnpj)
VALUES (50600, 1, 'Antônio Criador', '012.345.678-90');
INSERT INTO kaldo_fin.cidade (codigo_cidade, nome, uf, latitude, longitude)
VALUES (50600, 'Rondonópolis', 'MT', '-16.4673', '-54.6372');
INSERT INTO kaldo_fin.cep (cep, codigo_cidade, cidade, uf) VALUES ('78700-000', 50600, 'Rondonópolis', 'MT');
INSERT INTO kaldo_pec.propriedade_rural (id_propriedade_rural, descricao, cep, nirf, numero_car, id_entidade)
VALUES (50600, 'Fazenda Santa Luzia', '78700-000', '7.654.321-0', 'MT-5107602-A1B2C3D4', 50600);
INSERT INTO kaldo_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, sequencial_propriedade)
VALUES (50600, 1, 50600);
INSERT INTO kaldo_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (50600, 50600);
INSERT INTO kaldo_pec.gta (id_gta, id_recebimento_gado, numero) VALUES (50600, 50600, '512345');
INSERT INTO kaldo_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, numero_nota_fiscal_produtor, id_ordem_compra_gado, id_recebimento_gado)
VALUES (50600, 8812, 50600, 50600);
INSERT INTO kaldo_pec.lote_abate (id_lote_abate, data) VALUES (50600, '2026-12-13 05:30:00');
INSERT INTO kaldo_pec.registro_abate (id_registro_abate, id_lote_abate, sequencia_abate, sexo, qtde_dentes,
                                      id_qualidade_carcaca, id_ordem_compra_gado, id_especie_gado, codigo_empresa)
VALUES (50600, 50600, 7, 'M', 4, 50600, 50600, 50600, 1);
INSERT INTO kaldo_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, peso1, peso2)
VALUES (50600, 50600, 142.8, 141.9);
INSERT INTO kaldo_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda) VALUES (50600, 50603, 50600, '1');
