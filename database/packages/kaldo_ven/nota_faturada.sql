-- The natures of operation of a note: the distinct operation codes of its
-- taxation rows joined by "/" in code order, and their descriptions likewise.
CREATE OR REPLACE FUNCTION kaldo_ven.codigo_natureza(p_sequencial_nota_saida numeric)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT string_agg(c::text, '/' ORDER BY c)
    FROM (SELECT DISTINCT t.codigo_natureza_operacao c
            FROM kaldo_fis.tributacao_saida t
           WHERE t.sequencial_nota_saida = p_sequencial_nota_saida
             AND t.codigo_natureza_operacao IS NOT NULL) x
$function$;

CREATE OR REPLACE FUNCTION kaldo_ven.descricao_natureza(p_sequencial_nota_saida numeric)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT string_agg(n.descricao, '/' ORDER BY x.c)
    FROM (SELECT DISTINCT t.codigo_natureza_operacao c
            FROM kaldo_fis.tributacao_saida t
           WHERE t.sequencial_nota_saida = p_sequencial_nota_saida) x
    JOIN kaldo_mat.natureza_operacao n ON n.codigo_natureza_operacao = x.c
$function$;
