-- The warehouses with the third party whose goods each keeps, and their name.
CREATE VIEW kaldo_mat.v_almoxarifado AS
SELECT a.codigo_almoxarifado, a.codigo_empresa, a.descricao, a.id_entidade_relacionada, a.descricao nome
  FROM kaldo_mat.almoxarifado a;
