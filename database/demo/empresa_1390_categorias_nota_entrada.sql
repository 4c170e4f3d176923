-- Demo of the entry categories on the incoming-invoice detail screen: company
-- 1390, which issues NF-e, numbers its own notes and checks typed NF-e keys,
-- with one category for each rule that changes the screen: occurrence
-- reports, fuel orders, expense contract, cattle orders, asset credit,
-- freight, import under CAT 108, returns numbered by the company and by its
-- NF-e, rural producer, energy, plus one a user may not use and one inactive.
-- The models "04" (series "1" in format "000", species "NFP") and "06"
-- (energy bills); the connection type and voltage group of energy notes.
-- Keys 1390, 139001-139099.
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, codigo_pais, id_pais) VALUES
  (1390, 'Frigorífico Demonstração Categorias', '13900000000105', 'SP', 'Campinas', 55, 55);
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 1390);
INSERT INTO kaldo_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia, consulta_chave_acesso_sefaz)
VALUES (1390, 0, 1);
INSERT INTO kaldo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor, fluxo_entrada,
                                  controla_numeracao_nota, serie_materia_prima, especie_materia_prima,
                                  serie_devolucao_saida, especie_devolucao_saida, serie_nfe_ent_produtor_rural,
                                  especie_nfe_ent_produtor_rural, versao_xml_nfe)
VALUES (1390, 1, 2, 0, 'EN', 1, '2', 'NFE', '3', 'NFD', '920', 'NFP', '4.00');
INSERT INTO kaldo_fis.tipo_ligacao_energia (codigo, descricao) VALUES (139001, 'Trifásica') ON CONFLICT (codigo) DO NOTHING;
INSERT INTO kaldo_fis.grupo_tensao_energia (codigo, descricao) VALUES (139001, 'B1 - Residencial')
ON CONFLICT (codigo) DO NOTHING;
INSERT INTO kaldo_mat.parametro_materiais (codigo_empresa, codigo_tipo_ligacao, codigo_grupo_tensao)
VALUES (1390, 139001, 139001);
INSERT INTO kaldo_mat.estado (uf, nome) VALUES ('SP', 'São Paulo'), ('MG', 'Minas Gerais') ON CONFLICT (uf) DO NOTHING;
INSERT INTO kaldo_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao)
VALUES (0, 'Contratação do Frete por conta do Remetente (CIF)'),
       (1, 'Contratação do Frete por conta do Destinatário (FOB)'),
       (2, 'Contratação do Frete por conta de Terceiros'),
       (3, 'Transporte Próprio por conta do Remetente'),
       (4, 'Transporte Próprio por conta do Destinatário'),
       (9, 'Sem Ocorrência de Transporte')
ON CONFLICT (codigo_modalidade_frete) DO NOTHING;

INSERT INTO kaldo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico, serie_padrao,
                                            formato_serie, especie_padrao)
VALUES (139055, '55', 'Nota Fiscal Eletrônica', 1, NULL, NULL, NULL),
       (139004, '04', 'Nota Fiscal de Produtor', 0, '1', '000', 'NFP'),
       (139006, '06', 'Nota Fiscal/Conta de Energia Elétrica', 0, NULL, NULL, 'NFCEE');

INSERT INTO kaldo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, atualiza_estoque_entrada,
            id_modelo_documento_efd, ativa, utiliza_permissao_usuario, devolucao, imprime_nota_devolucao, frete,
            livro_fiscal, conta_debito, incluir_esc_pis_cofins, solicitar_boletim_ocorrencia, exige_ordem_abastecimento,
            contrato_despesa, exige_ordem_compra_animais, credito_icms_ativo_permanente, importacao,
            portaria_cat108_2013, nfe_produtor_rural, obrigatorio_ordem_compra, nota_complemento,
            solicita_numero_recepcao, informar_equipamento_item, utiliza_invoice, relacionar_documentos,
            valida_comissao, valida_comissao_compra, valida_fechamento_frete_compra, registro_88_grf)
VALUES
  (139001, 'Compra com Boletim de Ocorrência', 'S', 139055, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0),
  (139002, 'Compra de Combustível', 'S', 139055, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (139003, 'Contrato de Despesas', 'N', 139004, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (139004, 'Compra de Gado', 'S', 139004, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0),
  (139005, 'Crédito de ICMS do Ativo', 'N', 139055, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0),
  (139006, 'Frete sobre Compras', 'N', 139055, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0),
  (139007, 'Importação CAT 108', 'S', 139055, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0),
  (139008, 'Devolução com Numeração Própria', 'S', 136001, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0),
  (139009, 'Devolução com Emissão de NF-e', 'S', 139055, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0),
  (139010, 'Compra de Produtor Rural', 'S', 139004, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (139011, 'Conta de Energia Elétrica', 'N', 139006, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (139012, 'Compra Restrita ao Comprador', 'S', 139055, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (139013, 'Compra Inativada', 'S', 139055, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (139014, 'Conhecimento de Transporte', 'N', 136057, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
UPDATE kaldo_mat.categoria_nota_entrada SET informar_qtde_aux_mov_estoque = 1 WHERE sequencial_categoria_entrada = 139002;
-- The restricted category is the demo buyer's only.
INSERT INTO kaldo_mat.categoria_entrada_usuario (sequencial_categoria_entrada, usuario) VALUES (139012, 'KALDO_COMPRADOR');

-- The company's own outgoing and return notes of species "NFE", series "2".
INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie)
VALUES (139001, 1390, 41, 'NFE', '2'), (139002, 1390, 900, 'NFE', '9');
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, sequencial_categoria_entrada, situacao, origem, conferida, valor_total, total_produtos)
VALUES (139001, 1390, 57, '2', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 139008, 'F', 'D', 'S', 100.00, 100.00),
       (139002, 1390, 75, '2', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '3 days', 136001, 'F', 'M', 'S', 100.00, 100.00);
