-- Demo data of the collection instructions on many titles and of the return
-- reasons (kaldo-host --tela instrucoes, --tela motivo-devolucao).
-- Company 72, bank 341 (loaded before) with account 72001 of company 72.
-- Instructions 7201 to 7211: an abatement (N), a new due date (D), a
-- protest without complement, a species change (I), and the return codes of
-- the company's parameters (partial, whole, by deposit or electronic,
-- classification with and without sending, other sale with and without
-- sending). Species 7201 "CO" collected electronically by bank 341, 7202 a
-- wallet. Title species 7201 "DM" goes in remittances. Load list 72001 is
-- closed with note 72001, whose titles 72001 to 72003 are "CO" titles of
-- closed folders; 72004 is an open title of order 72001 (a return's). Return
-- reasons 72001 to 72003 (one inactive, one a weight loss) and sectors 7201,
-- 7202. Keys 72001 to 72999 and 7201 to 7299.

INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, codigo_indice)
VALUES (72, 'Frigorífico Demonstração Instruções', 1)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kaldo.empresas_permitidas_dados (usuario, codigo_empresa) VALUES ('KALDO_DEMO', 72)
ON CONFLICT DO NOTHING;
INSERT INTO kaldo_fin.parametros (codigo_empresa, codigo_instrucao_parcial, codigo_instrucao_integral,
       instrucao_parcial_deposito, instrucao_integral_deposito, classificacao_com_envio, classificacao_sem_envio,
       devolucao_outra_venda_c_envio, devolucao_outra_venda_s_envio)
VALUES (72, 7205, 7206, 7207, 7208, 7209, 7210, 7211, 7212);

INSERT INTO kaldo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,
       complemento, gera_remessa)
VALUES (7201, 'Conceder abatimento', 'N', 'N', 1, 1),
       (7202, 'Prorrogar vencimento', 'N', 'D', 1, 1),
       (7203, 'Protestar', 'N', NULL, 0, 1),
       (7204, 'Alterar espécie de cobrança', 'I', NULL, 0, 0),
       (7205, 'Devolução parcial', 'N', 'V', 1, 1),
       (7206, 'Devolução integral', 'N', 'V', 1, 1),
       (7207, 'Devolução parcial por depósito', 'N', 'V', 1, 0),
       (7208, 'Devolução integral por depósito', 'N', 'V', 1, 0),
       (7209, 'Classificação com envio', 'N', 'V', 1, 1),
       (7210, 'Classificação sem envio', 'N', 'V', 1, 0),
       (7211, 'Abatimento outra venda com envio', 'N', 'V', 1, 1),
       (7212, 'Abatimento outra venda sem envio', 'N', 'V', 1, 0);

INSERT INTO kaldo_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, codigo_banco, cobranca_eletronica, multa,
       percentual_mora_diaria)
VALUES (7201, 'CO', 'Cobrança Itaú', 341, 1, 2, 0.033),
       (7202, 'CA', 'Carteira', NULL, 0, 0, 0);
INSERT INTO kaldo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, remessa_bancaria)
VALUES (7201, 'DM', 'Duplicata Mercantil', 1);
INSERT INTO kaldo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, codigo_banco, codigo_agencia, descricao,
       codigo_empresa)
VALUES (72001, '45678', 341, '0912', 'Cobrança Itaú Frigorífico', 72);

INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, codigo_empresa) VALUES (72001, 72);
INSERT INTO kaldo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_baixa)
VALUES (72001, 72, date_trunc('day', LOCALTIMESTAMP(0)) - interval '12 days',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days');
INSERT INTO kaldo_ven.item_romaneio (sequencial_romaneio, sequencial_nota_saida) VALUES (72001, 72001);

INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,
       sequencial_especie_titulo, origem, id_especie_cobranca, codigo_banco, data_emissao, data_vencimento, valor,
       sequencial_nota_saida, sequencial_pedido)
SELECT k, n, 72, 72, 7201, 'D', e, b, date_trunc('day', LOCALTIMESTAMP(0)) - interval '10 days',
       date_trunc('day', LOCALTIMESTAMP(0)) + d * interval '1 day', v, nf, p
  FROM (VALUES (72001, '7201-1', 7201, 341, 20, 1830.40, 72001, NULL),
               (72002, '7201-2', 7201, 341, 50, 1830.40, 72001, NULL),
               (72003, '7201-3', 7201, 341, 80, 1830.35, 72001, NULL),
               (72004, '7202-1', 7202, NULL, 30, 954.10, NULL, 72001)) t(k, n, e, b, d, v, nf, p);
INSERT INTO kaldo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,
       sequencial_nota_saida, sequencial_pedido)
VALUES (72001, 72001, 72001, NULL), (72002, 72002, 72001, NULL), (72003, 72003, 72001, NULL), (72004, 72004, NULL, 72001);

INSERT INTO kaldo_ven.setor_ocorrencia_devolucao (id_setor_ocorrencia_devolucao, descricao)
VALUES (7201, 'Transporte'), (7202, 'Comercial');
INSERT INTO kaldo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso, confirmar_motivo,
       id_setor_ocorrencia_devolucao, ativo)
VALUES (72001, 'Produto avariado no transporte', 0, 1, 7201, 1),
       (72002, 'Quebra de peso na entrega', 1, 1, 7201, 1),
       (72003, 'Pedido em duplicidade', 0, 0, 7202, 0);
