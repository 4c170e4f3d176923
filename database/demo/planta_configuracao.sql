-- Demo data: one plant, its configuration and the demo user's rights.
INSERT INTO kaldo.parameters (name) VALUES ('Frigorífico Demonstração');
INSERT INTO kaldo.config_kaldo (ativa_log_auditoria, codigo_pais_empresa, moeda_nacional, forma_faturamento)
VALUES (0, 1058, 1, 'R');
INSERT INTO kaldo_fis.empresa (codigo_empresa, razao_social, ramo_atividade)
VALUES (1, 'Frigorífico Demonstração Ltda', 'FRIG');
INSERT INTO kaldo_fin.parametros (codigo_empresa, separador_sufixo_parcela) VALUES (1, '/');
INSERT INTO kaldo_rh.funcionario (username, cte_permitir_faturar, permite_cliente_dev_romaneio)
VALUES ('KALDO_DEMO', 1, 0);
