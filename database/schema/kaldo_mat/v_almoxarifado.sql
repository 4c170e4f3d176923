-- The warehouses with the third party whose goods each keeps.
CREATE VIEW kaldo_mat.v_almoxarifado AS
SELECT a.codigo_almoxarifado, a.codigo_empresa, a.descricao, a.id_entidade_relacionada
  FROM kaldo_mat.almoxarifado a;
