-- KALDO_FIS: companies.
CREATE TABLE IF NOT EXISTS kaldo_fis.empresa (
  codigo_empresa numeric PRIMARY KEY,
  razao_social   varchar(100),
  ramo_atividade varchar(10),
  logotipo       bytea
);
