-- KALDO_VEN.NOTAS_PEDIDO: the numbers of an order's outgoing notes, joined by
-- ", " in number order; a note twice in the order counts once, and notes
-- without a number yet are left out.
CREATE OR REPLACE FUNCTION kaldo_ven.notas_pedido(p_sequencial_pedido numeric)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT string_agg(CAST(n.nota_saida AS varchar), ', ' ORDER BY n.nota_saida)
    FROM (SELECT DISTINCT s.nota_saida FROM kaldo_mat.nota_saida s
           WHERE s.sequencial_pedido = p_sequencial_pedido AND s.nota_saida IS NOT NULL) n
$function$;

GRANT EXECUTE ON FUNCTION kaldo_ven.notas_pedido(numeric) TO kaldo_user;
