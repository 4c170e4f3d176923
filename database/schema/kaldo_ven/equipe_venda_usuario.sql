CREATE TABLE kaldo_ven.equipe_venda_usuario (
  id_equipe_venda numeric,
  username varchar(30)
);
-- Written by the administration only (users read it).
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_ven.equipe_venda_usuario TO kaldo_administrador;
