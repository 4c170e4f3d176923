-- A state registration as the emitter takes it: its digits ("ISENTO" kept),
-- null when there is none.
CREATE OR REPLACE FUNCTION kaldo.completar_ie(p_ie text, p_uf text, p_tipo_pessoa text)
 RETURNS text
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT CASE WHEN p_ie IS NULL OR trim(p_ie) = '' THEN NULL
              WHEN upper(trim(p_ie)) = 'ISENTO' THEN 'ISENTO'
              ELSE kaldo.so_numero(p_ie) END
$function$;
