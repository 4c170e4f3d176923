-- KALDO_RH: employees and their rights, keyed by the database user name.
CREATE TABLE IF NOT EXISTS kaldo_rh.funcionario (
  username                     varchar(30) PRIMARY KEY,
  cte_permitir_faturar         numeric,
  permite_cliente_dev_romaneio numeric
);
