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

-- The unit cost of a material's item on an incoming note with the given note
-- discount and product total: the goods value less its share of the
-- discount, plus its IPI, its share of the note's expenses and its own
-- freight, in cents (before the division by the stock quantity).
CREATE OR REPLACE FUNCTION kaldo_mat.calcula_valor_unitario(p_sequencial_nota numeric, p_codigo_material numeric,
    p_descontos numeric, p_total_produtos numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT round(m + COALESCE(i.valor_ipi_nfe, 0)
               - round(COALESCE(p_descontos, 0) * p / 100, 2)
               + round(COALESCE(n.despesas_acessorias, 0) * p / 100, 2)
               + round(COALESCE(i.valor_frete, 0), 2), 2)
    FROM kaldo_mat.item_entrada i
    JOIN kaldo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
   CROSS JOIN LATERAL (SELECT round(COALESCE(i.valor_mercadoria, i.valor_total, 0), 2) m) mm
   CROSS JOIN LATERAL (SELECT CASE WHEN COALESCE(p_total_produtos, 0) <> 0
                                   THEN COALESCE(i.valor_mercadoria, i.valor_total, 0) * 100 / p_total_produtos
                                   ELSE 0 END p) pp
   WHERE i.sequencial_nota_entrada = p_sequencial_nota AND i.codigo_material = p_codigo_material
   ORDER BY i.sequencial_item_entrada
   LIMIT 1
$function$;

-- KALDO_MAT.F_FATOR_CONVERSAO_COMPRA: the factor from a purchase unit to the
-- material's own unit; a rule of ours: 1 for the material's own unit or a unit
-- it has no conversion to.
CREATE OR REPLACE FUNCTION kaldo_mat.f_fator_conversao_compra(p_codigo_material numeric, p_unidade character varying)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE((SELECT v.fator_conversao FROM kaldo_mat.v_conversao_unidade v
                    WHERE v.codigo_material = p_codigo_material AND v.unidade_medida_conversao = upper(p_unidade)
                    LIMIT 1), 1)
$function$;
