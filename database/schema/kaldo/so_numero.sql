-- Only the digits of a text (CNPJ in any punctuation).
CREATE OR REPLACE FUNCTION kaldo.so_numero(p_texto text)
 RETURNS text
 LANGUAGE sql
 IMMUTABLE
AS $function$ SELECT regexp_replace(p_texto, '[^0-9]', '', 'g') $function$;
