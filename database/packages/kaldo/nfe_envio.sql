-- The IBGE code of a state.
CREATE OR REPLACE FUNCTION kaldo.codigo_uf_ibge(p_uf text)
 RETURNS text
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT CASE upper(p_uf)
    WHEN 'RO' THEN '11' WHEN 'AC' THEN '12' WHEN 'AM' THEN '13' WHEN 'RR' THEN '14' WHEN 'PA' THEN '15'
    WHEN 'AP' THEN '16' WHEN 'TO' THEN '17' WHEN 'MA' THEN '21' WHEN 'PI' THEN '22' WHEN 'CE' THEN '23'
    WHEN 'RN' THEN '24' WHEN 'PB' THEN '25' WHEN 'PE' THEN '26' WHEN 'AL' THEN '27' WHEN 'SE' THEN '28'
    WHEN 'BA' THEN '29' WHEN 'MG' THEN '31' WHEN 'ES' THEN '32' WHEN 'RJ' THEN '33' WHEN 'SP' THEN '35'
    WHEN 'PR' THEN '41' WHEN 'SC' THEN '42' WHEN 'RS' THEN '43' WHEN 'MS' THEN '50' WHEN 'MT' THEN '51'
    WHEN 'GO' THEN '52' WHEN 'DF' THEN '53' END
$function$;

-- 1 when the code is a GTIN-8/12/13/14 whose check digit is right.
CREATE OR REPLACE FUNCTION kaldo.valida_gtin(p_gtin text)
 RETURNS numeric
 LANGUAGE plpgsql
 IMMUTABLE
AS $function$
DECLARE
  v text := trim(p_gtin);
  n int;
  soma int := 0;
  i int;
BEGIN
  IF v IS NULL OR v !~ '^[0-9]+$' OR length(v) NOT IN (8, 12, 13, 14) THEN
    RETURN 0;
  END IF;
  n := length(v);
  FOR i IN 1 .. n - 1 LOOP
    soma := soma + substr(v, n - i, 1)::int * CASE WHEN i % 2 = 1 THEN 3 ELSE 1 END;
  END LOOP;
  RETURN CASE WHEN (10 - soma % 10) % 10 = substr(v, n, 1)::int THEN 1 ELSE 0 END;
END $function$;
