CREATE SCHEMA kaldo_ven_pkg_conta_corrente_produto;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_conta_corrente_produto TO kaldo_user;

-- A quantity of a product in its material's stock unit: the stock account's
-- conversion of the product's material and unit, the one rule for both.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_conta_corrente_produto.quantidade_convertida(p_sequencial_produto numeric,
    p_quantidade numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE((SELECT kaldo_mat_pkg_conta_corrente_estoque.quantidade_convertida(p.codigo_material, p_quantidade,
                                                                                      p.codigo_unidade_medida)
                     FROM kaldo_ven.produto p
                    WHERE p.sequencial_produto = p_sequencial_produto), 0)
$function$;

GRANT EXECUTE ON FUNCTION kaldo_ven_pkg_conta_corrente_produto.quantidade_convertida(numeric, numeric) TO kaldo_user;
