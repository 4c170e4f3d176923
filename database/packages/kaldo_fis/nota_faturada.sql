-- Tax substitution of a note: the base and the tax of its ICMS rows of
-- taxation type 2; 0 when it has none.
CREATE OR REPLACE FUNCTION kaldo_fis.base_icms_substituicao(p_sequencial_nota_saida numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(SUM(t.base), 0) FROM kaldo_fis.tributacao_saida t
   WHERE t.sequencial_nota_saida = p_sequencial_nota_saida AND t.tipo_imposto = 1 AND t.tipo_tributacao = 2
$function$;

CREATE OR REPLACE FUNCTION kaldo_fis.valor_icms_substituicao(p_sequencial_nota_saida numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(SUM(t.valor), 0) FROM kaldo_fis.tributacao_saida t
   WHERE t.sequencial_nota_saida = p_sequencial_nota_saida AND t.tipo_imposto = 1 AND t.tipo_tributacao = 2
$function$;
