-- The distinct operation codes of a note's items (invoice items, else
-- stand-alone items, else its tax rows for returns), joined with "/".
CREATE OR REPLACE FUNCTION kaldo_ven.concatena_cfop_saida(p_sequencial_nota numeric)
 RETURNS text
 LANGUAGE sql
 STABLE
AS $function$
  WITH c AS (
    SELECT i.codigo_natureza_operacao FROM kaldo_ven.item_saida_produto i WHERE i.sequencial_nota_saida = p_sequencial_nota
    UNION
    SELECT s.codigo_natureza_operacao FROM kaldo_mat.item_nota_servico s WHERE s.sequencial_nota_saida = p_sequencial_nota),
  t AS (
    SELECT codigo_natureza_operacao FROM c
    UNION
    SELECT t.codigo_natureza_operacao FROM kaldo_fis.tributacao_saida t
     WHERE t.sequencial_nota_saida = p_sequencial_nota AND NOT EXISTS (SELECT 1 FROM c))
  SELECT string_agg(DISTINCT COALESCE(n.descricao, t.codigo_natureza_operacao::text), '/')
    FROM t
    LEFT JOIN kaldo_mat.natureza_operacao n ON n.codigo_natureza_operacao = t.codigo_natureza_operacao
$function$;
