-- Tax substitution of a note: the base and the tax of its ICMS rows of
-- taxation type 2; 0 when it has none.
CREATE OR REPLACE FUNCTION kaldo_fis.base_icms_substituicao(p_sequencial_nota_saida numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(SUM(t.base_calculo), 0) FROM kaldo_fis.tributacao_saida t
   WHERE t.sequencial_nota_saida = p_sequencial_nota_saida AND t.codigo_tipo_imposto = 1 AND t.codigo_tipo_tributacao = 2
$function$;

CREATE OR REPLACE FUNCTION kaldo_fis.valor_icms_substituicao(p_sequencial_nota_saida numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(SUM(t.imposto_debitado), 0) FROM kaldo_fis.tributacao_saida t
   WHERE t.sequencial_nota_saida = p_sequencial_nota_saida AND t.codigo_tipo_imposto = 1 AND t.codigo_tipo_tributacao = 2
$function$;

-- The ICMS rate of a note: the highest rate of its ICMS rows of taxation 1; 0 when it has none.
CREATE OR REPLACE FUNCTION kaldo_fis.aliquota_icms(p_sequencial_nota_saida numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(MAX(t.aliquota), 0) FROM kaldo_fis.tributacao_saida t
   WHERE t.sequencial_nota_saida = p_sequencial_nota_saida AND t.codigo_tipo_imposto = 1
     AND t.codigo_tipo_tributacao = 1
$function$;

-- The IPI of a note: the sum of its stand-alone items' IPI amounts; 0 when none.
CREATE OR REPLACE FUNCTION kaldo_fis.valor_ipi(p_sequencial_nota_saida numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(SUM(i.ipi_valor), 0) FROM kaldo_mat.item_nota_servico i
   WHERE i.sequencial_nota_saida = p_sequencial_nota_saida
$function$;
