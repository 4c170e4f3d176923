-- ICMS base and value of a note: its tax rows of type 1.
CREATE OR REPLACE FUNCTION kaldo_fis.base_icms(p_sequencial_nota numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT sum(t.base_calculo) FROM kaldo_fis.tributacao_saida t
   WHERE t.sequencial_nota_saida = p_sequencial_nota AND t.codigo_tipo_imposto = 1
$function$;

CREATE OR REPLACE FUNCTION kaldo_fis.valor_icms(p_sequencial_nota numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT sum(t.imposto_debitado) FROM kaldo_fis.tributacao_saida t
   WHERE t.sequencial_nota_saida = p_sequencial_nota AND t.codigo_tipo_imposto = 1
$function$;

-- ICMS substitution base and value of an incoming note: its ICMS lines of
-- taxation 5.
CREATE OR REPLACE FUNCTION kaldo_fis.base_icms_substituicao_entr(p_sequencial_nota numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT sum(t.base_calculo) FROM kaldo_mat.tributacao_entrada t
   WHERE t.sequencial_nota_entrada = p_sequencial_nota AND t.codigo_tipo_imposto = 1 AND t.codigo_tipo_tributacao = 5
$function$;

CREATE OR REPLACE FUNCTION kaldo_fis.valor_icms_substituicao_entr(p_sequencial_nota numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT sum(t.imposto_creditado) FROM kaldo_mat.tributacao_entrada t
   WHERE t.sequencial_nota_entrada = p_sequencial_nota AND t.codigo_tipo_imposto = 1 AND t.codigo_tipo_tributacao = 5
$function$;
