-- The gross weight of an order: each item's stored gross weight, or its
-- quantity to invoice plus the packaging (none for bone-in carcasses).
CREATE OR REPLACE FUNCTION kaldo_ven.peso_bruto_pedido(p_sequencial_pedido numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(sum(COALESCE(ip.quantidade_peso_bruto,
                      COALESCE(ip.quantidade_faturar, 0)
                      + CASE WHEN pr.tipo_classificacao = 'CCO' THEN 0
                             ELSE (COALESCE(pr.embalagem_individual, 0) * COALESCE(pr.quantidade_embalagem, 0)
                                   + COALESCE(pr.peso_embalagem, 0) + COALESCE(pr.tara_producao, 0))
                                  * COALESCE(ip.quantidade_faturar, 0) END)), 0)
    FROM kaldo_ven.item_pedido ip
    JOIN kaldo_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
   WHERE ip.sequencial_pedido = p_sequencial_pedido
$function$;
