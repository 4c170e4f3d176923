CREATE OR REPLACE FUNCTION kaldo_fin.valor_indice(p_codigo_indice numeric, p_data timestamp without time zone)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT v.valor FROM kaldo_fin.indice_valor v
   WHERE v.codigo_indice = p_codigo_indice AND v.data <= p_data ORDER BY v.data DESC LIMIT 1
$function$;
