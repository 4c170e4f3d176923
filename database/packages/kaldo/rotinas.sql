-- KALDO.SET_NLS_PARAMETERS: the session's date and number conventions.
CREATE OR REPLACE FUNCTION kaldo.set_nls_parameters()
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  PERFORM set_config('datestyle', 'ISO, DMY', false);
END $function$;

-- A value as "999G999G990D00" in Brazilian Portuguese (point grouping, comma
-- decimals), whatever the server's lc_numeric says.
CREATE OR REPLACE FUNCTION kaldo.formata_valor_ptbr(p_valor numeric)
 RETURNS character varying
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT translate(trim(to_char(p_valor, 'FM999,999,990.00')), ',.', '.,')
$function$;
GRANT EXECUTE ON FUNCTION kaldo.formata_valor_ptbr(numeric) TO kaldo_user;
