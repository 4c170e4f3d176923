-- Weight of an order's items: quantity times the product's net weight for
-- unit items, the quantity itself for items sold by weight.
CREATE OR REPLACE FUNCTION kaldo_ven.calcula_peso_itens_pedido(p_sequencial_pedido numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(sum(CASE WHEN upper(COALESCE(pr.unidade, '')) = 'UN'
                           THEN COALESCE(i.quantidade_und_pedido, 0) * COALESCE(pr.peso_liquido, 0)
                           ELSE COALESCE(i.quantidade_und_pedido, 0) END), 0)
    FROM kaldo_ven.item_pedido i
    LEFT JOIN kaldo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
   WHERE i.sequencial_pedido = p_sequencial_pedido
$function$;
