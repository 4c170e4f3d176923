CREATE SCHEMA kaldo_ven_pkg_item_pedido_lote;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_item_pedido_lote TO kaldo_user;

-- The item's shipped figures from its boxes: one unit per box, the net weight
-- summed, and the gross weight with the packaging.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_item_pedido_lote.atualiza_item_pedido(p_sequencial_item_pedido numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  UPDATE kaldo_ven.item_pedido i
     SET quantidade_expedido   = l.caixas,
         quantidade_peso       = l.peso,
         quantidade_peso_bruto = l.peso_bruto
    FROM (SELECT count(*) caixas,
                 COALESCE(sum(COALESCE(peso, 0)), 0) peso,
                 COALESCE(sum(COALESCE(peso, 0) + COALESCE(peso_embalagem, 0)), 0) peso_bruto
            FROM kaldo_ven.item_pedido_lote
           WHERE sequencial_item_pedido = p_sequencial_item_pedido) l
   WHERE i.sequencial_item_pedido = p_sequencial_item_pedido;
END $function$;

-- The lots of an order item with their volumes, as "lot: volumes" separated by "; ".
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_item_pedido_lote.volumes(p_sequencial_item_pedido numeric)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT string_agg(concat(l.lote, ': ', COALESCE(l.volumes, 0)::bigint::text), '; '
                    ORDER BY l.id_item_pedido_lote)::varchar
    FROM kaldo_ven.item_pedido_lote l
   WHERE l.sequencial_item_pedido = p_sequencial_item_pedido
$function$;

-- A box's reception-consistency rows of orders it is no longer on.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_item_pedido_lote.atualiza_consist_item_recepcao(p_id_item_pedido_lote numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  DELETE FROM kaldo_ven.consistencia_item_recepcao c
   USING kaldo_ven.item_pedido_lote l
   WHERE l.id_item_pedido_lote = p_id_item_pedido_lote
     AND c.numero_caixa = l.numero_caixa
     AND NOT EXISTS (SELECT 1 FROM kaldo_ven.item_pedido_lote o
                       JOIN kaldo_ven.item_pedido i ON i.sequencial_item_pedido = o.sequencial_item_pedido
                      WHERE o.numero_caixa = l.numero_caixa AND i.sequencial_pedido = c.sequencial_pedido);
END $function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_item_pedido_lote TO kaldo_user;
