-- The access-key check of company 1364 (CNPJ 13640000000100) on the detail
-- screen: its received-document login at the demo's fake document server
-- (tools/run writes host, port, group and user here and the password to the
-- settings file). The fake's XML-document service knows the key
-- 35261213640000000100550010000090011000090010 as authorised and
-- 35261213640000000100550010000090021000090020 as cancelled.
INSERT INTO kaldo_nfe.parametros (codigo_empresa, edoc_delimitador, identificacao_ambiente_nfe)
VALUES (1364, '|', 2);
