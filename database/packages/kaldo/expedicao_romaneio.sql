-- Only the digits of a text (CNPJ in any punctuation).
CREATE OR REPLACE FUNCTION kaldo.so_numero(p_texto character varying)
 RETURNS character varying
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT NULLIF(regexp_replace(COALESCE(p_texto, ''), '[^0-9]', '', 'g'), '')
$function$;
