-- The factor that turns a quantity in another unit into the material's own.
CREATE VIEW kaldo_mat.v_conversao_unidade AS
SELECT c.codigo_material, upper(c.codigo_unidade_medida) unidade_medida_conversao, c.fator fator_conversao
  FROM kaldo_mat.conversao_unidade c;
