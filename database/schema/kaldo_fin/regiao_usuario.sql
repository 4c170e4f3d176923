CREATE TABLE kaldo_fin.regiao_usuario (
  sequencial_regiao_venda numeric,
  usuario varchar(30)
);
-- Written by the administration only (users read it).
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_fin.regiao_usuario TO kaldo_administrador;
