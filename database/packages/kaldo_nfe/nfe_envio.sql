-- A value of the tx2 text: a point as decimal separator, `casas` decimals.
CREATE OR REPLACE FUNCTION kaldo_nfe.tx2_valor(p_valor numeric, p_casas integer)
 RETURNS text
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT CASE WHEN p_valor IS NULL THEN NULL
              WHEN p_casas = 0 THEN to_char(round(p_valor), 'FM999999999999990')
              ELSE to_char(round(p_valor, p_casas), 'FM999999999999990.' || repeat('0', p_casas)) END
$function$;
