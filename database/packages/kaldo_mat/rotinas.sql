-- KALDO_MAT.CNPJ: 'S' when the text holds a CNPJ with valid check digits, else 'N'.
CREATE OR REPLACE FUNCTION kaldo_mat.cnpj(p_cnpj character varying)
 RETURNS character varying
 LANGUAGE plpgsql
 IMMUTABLE
AS $function$
DECLARE
  d text := regexp_replace(COALESCE(p_cnpj, ''), '[^0-9]', '', 'g');
  pesos1 int[] := ARRAY[5,4,3,2,9,8,7,6,5,4,3,2];
  pesos2 int[] := ARRAY[6,5,4,3,2,9,8,7,6,5,4,3,2];
  s int; r int; dv1 int; dv2 int;
BEGIN
  IF length(d) <> 14 OR d ~ '^(\d)\1*$' THEN RETURN 'N'; END IF;
  s := 0;
  FOR i IN 1..12 LOOP s := s + substr(d, i, 1)::int * pesos1[i]; END LOOP;
  r := s % 11; dv1 := CASE WHEN r < 2 THEN 0 ELSE 11 - r END;
  s := 0;
  FOR i IN 1..13 LOOP s := s + substr(d, i, 1)::int * pesos2[i]; END LOOP;
  r := s % 11; dv2 := CASE WHEN r < 2 THEN 0 ELSE 11 - r END;
  RETURN CASE WHEN substr(d, 13, 1)::int = dv1 AND substr(d, 14, 1)::int = dv2 THEN 'S' ELSE 'N' END;
END $function$;

-- KALDO_MAT.COMPOSICAO_VIRTUAL: 1 when a product of the material is made of
-- other products (it is a parent in KALDO_VEN.COMPOSICAO), else 0. A rule of
-- ours: the shipped-box checks only ask whether the boxes of such a product
-- can be moved one by one.
CREATE OR REPLACE FUNCTION kaldo_mat.composicao_virtual(p_codigo_material numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE WHEN EXISTS (SELECT 1
                             FROM kaldo_ven.produto p
                             JOIN kaldo_ven.composicao c ON c.sequencial_produto = p.sequencial_produto
                            WHERE p.codigo_material = p_codigo_material) THEN 1 ELSE 0 END::numeric
$function$;
