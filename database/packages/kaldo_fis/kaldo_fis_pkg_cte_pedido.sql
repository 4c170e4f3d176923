CREATE SCHEMA kaldo_fis_pkg_cte_pedido;
GRANT USAGE ON SCHEMA kaldo_fis_pkg_cte_pedido TO kaldo_user;

-- What is left of a CT-e order.
CREATE OR REPLACE FUNCTION kaldo_fis_pkg_cte_pedido.saldo_pedido_cte(p_id_cte_pedido numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(c.valor, 0) - COALESCE(c.valor_utilizado, 0)
    FROM kaldo_fis.cte_pedido c
   WHERE c.id_cte_pedido = p_id_cte_pedido
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fis_pkg_cte_pedido TO kaldo_user;
