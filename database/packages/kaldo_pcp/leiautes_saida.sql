-- The contract number of a note: that of the note's order.
CREATE OR REPLACE FUNCTION kaldo_pcp.numero_contrato(p_sequencial_nota_saida numeric)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT p.numero_contrato
    FROM kaldo_mat.nota_saida n
    JOIN kaldo_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido
   WHERE n.sequencial_nota_saida = p_sequencial_nota_saida
$function$;
