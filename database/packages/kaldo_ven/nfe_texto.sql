-- The distinct operation codes of a note's items, joined with "/".
CREATE OR REPLACE FUNCTION kaldo_ven.concatena_cfop_saida(p_sequencial_nota numeric)
 RETURNS text
 LANGUAGE sql
 STABLE
AS $function$
  SELECT string_agg(DISTINCT COALESCE(n.descricao, i.codigo_natureza_operacao::text), '/')
    FROM kaldo_ven.item_saida_produto i
    LEFT JOIN kaldo_mat.natureza_operacao n ON n.codigo_natureza_operacao = i.codigo_natureza_operacao
   WHERE i.sequencial_nota_saida = p_sequencial_nota
$function$;
