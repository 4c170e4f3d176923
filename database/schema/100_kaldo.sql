-- KALDO: global configuration and installation.

-- Oracle's DUAL, for the statements that name it with its schema.
CREATE OR REPLACE VIEW kaldo.dual AS SELECT 'X'::varchar(1) AS dummy;

-- The one-row global configuration, one column per setting.
CREATE TABLE IF NOT EXISTS kaldo.config_kaldo (
  ativa_log_auditoria          numeric,
  codigo_pais_empresa          numeric,
  moeda_nacional               numeric,
  forma_faturamento            varchar(1),
  imprime_nota_saida           varchar(100),
  imprime_duplicata            varchar(100),
  imprime_certificado_inspecao varchar(100),
  imprime_guia_transito        varchar(100)
);

-- Installation: `name` holds the customer's installation name.
CREATE TABLE IF NOT EXISTS kaldo.parameters (
  name varchar(100)
);
