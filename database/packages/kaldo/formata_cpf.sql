-- A CPF (11 digits) as 999.999.999-99; anything else as it is.
CREATE OR REPLACE FUNCTION kaldo.formata_cpf(p_texto character varying)
 RETURNS character varying
 LANGUAGE plpgsql
 IMMUTABLE
AS $function$
DECLARE
  d text := regexp_replace(COALESCE(p_texto, ''), '[^0-9]', '', 'g');
BEGIN
  IF length(d) = 11 THEN
    RETURN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-' || substr(d, 10, 2);
  END IF;
  RETURN p_texto;
END $function$;

GRANT EXECUTE ON FUNCTION kaldo.formata_cpf(character varying) TO kaldo_user;
