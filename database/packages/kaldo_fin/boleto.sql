-- The instalment of a title as three digits ("001"); "001" without one.
CREATE OR REPLACE FUNCTION kaldo_fin.parcela(p_sequencial_titulo_receber numeric)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT lpad(COALESCE(trunc(t.parcela), 1)::text, 3, '0')
    FROM kaldo_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$function$;
