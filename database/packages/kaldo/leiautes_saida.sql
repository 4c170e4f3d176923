-- The customer's state registration as the forms print it: "ISENTO" when
-- there is none, otherwise in upper case without surrounding blanks; a
-- registration of digits only in the state's grouping where it is known
-- (MT: 00.000.000-0, SP: 000.000.000.000).
CREATE OR REPLACE FUNCTION kaldo.formata_rg_inscricao(inscricao text, tipo_pessoa text, uf text)
 RETURNS text
 LANGUAGE plpgsql
 IMMUTABLE
AS $function$
DECLARE
  v text := upper(btrim(COALESCE(inscricao, '')));
BEGIN
  IF v = '' THEN
    RETURN 'ISENTO';
  END IF;
  IF v ~ '^[0-9]+$' THEN
    IF uf = 'MT' AND length(v) = 9 THEN
      RETURN substr(v, 1, 2) || '.' || substr(v, 3, 3) || '.' || substr(v, 6, 3) || '-' || substr(v, 9, 1);
    ELSIF uf = 'SP' AND length(v) = 12 THEN
      RETURN substr(v, 1, 3) || '.' || substr(v, 4, 3) || '.' || substr(v, 7, 3) || '.' || substr(v, 10, 3);
    END IF;
  END IF;
  RETURN v;
END $function$;
