-- The returned items' services.
CREATE SCHEMA kaldo_ven_pkg_devolucao_cliente_item;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_devolucao_cliente_item TO kaldo_user;

-- The lot codes of the item's lot movements in their order, joined by ", ";
-- NULL for an item without lots.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_devolucao_cliente_item.numero_lote(p_id_devolucao_cliente_item numeric)
 RETURNS varchar
 LANGUAGE sql STABLE
AS $function$
  SELECT string_agg(l.lote, ', ' ORDER BY l.id_devolucao_cliente_item_lote)
    FROM kaldo_ven.devolucao_cliente_item_lote l
   WHERE l.id_devolucao_cliente_item = p_id_devolucao_cliente_item
     AND l.lote IS NOT NULL;
$function$;
