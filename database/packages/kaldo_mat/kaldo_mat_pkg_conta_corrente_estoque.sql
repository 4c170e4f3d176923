CREATE SCHEMA kaldo_mat_pkg_conta_corrente_estoque;
GRANT USAGE ON SCHEMA kaldo_mat_pkg_conta_corrente_estoque TO kaldo_user;

-- A quantity in the material's stock unit: the quantity itself in that unit,
-- times the material's conversion factor for another unit, 0 without one.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_conta_corrente_estoque.quantidade_convertida(p_codigo_material numeric,
    p_quantidade numeric, p_unidade varchar)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE WHEN p_unidade IS NULL OR p_unidade = m.codigo_unidade_medida THEN COALESCE(p_quantidade, 0)
              ELSE COALESCE(p_quantidade * (SELECT c.fator FROM kaldo_mat.conversao_unidade c
                                             WHERE c.codigo_material = m.codigo_material
                                               AND c.codigo_unidade_medida = p_unidade), 0) END
    FROM kaldo_mat.material m
   WHERE m.codigo_material = p_codigo_material
  UNION ALL
  SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM kaldo_mat.material m WHERE m.codigo_material = p_codigo_material)
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_conta_corrente_estoque.quantidade_convertida(numeric, numeric, varchar) TO kaldo_user;
