-- The load list's notes that are neither cancelled nor refused.
CREATE OR REPLACE FUNCTION kaldo_ven.quantidade_notas_romaneio(p_sequencial_romaneio numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT count(*)::numeric FROM kaldo_mat.nota_saida
   WHERE sequencial_romaneio = p_sequencial_romaneio AND COALESCE(situacao, ' ') NOT IN ('C', 'R')
$function$;

CREATE OR REPLACE FUNCTION kaldo_ven.quantidade_pedidos_romaneio(p_sequencial_romaneio numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT count(*)::numeric FROM kaldo_ven.pedido WHERE sequencial_romaneio = p_sequencial_romaneio
$function$;
