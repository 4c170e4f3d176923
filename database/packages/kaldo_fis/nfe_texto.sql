-- ICMS base and value of a note: its tax rows of type 1.
CREATE OR REPLACE FUNCTION kaldo_fis.base_icms(p_sequencial_nota numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT sum(t.base) FROM kaldo_fis.tributacao_saida t WHERE t.sequencial_nota_saida = p_sequencial_nota AND t.tipo_imposto = 1
$function$;

CREATE OR REPLACE FUNCTION kaldo_fis.valor_icms(p_sequencial_nota numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT sum(t.valor) FROM kaldo_fis.tributacao_saida t WHERE t.sequencial_nota_saida = p_sequencial_nota AND t.tipo_imposto = 1
$function$;
