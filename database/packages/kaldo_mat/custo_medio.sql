-- The average unit cost of a material at a date for a company: the
-- quantity-weighted unit cost of the company's items of closed incoming notes
-- entered up to that date; 0 when there are none.
CREATE OR REPLACE FUNCTION kaldo_mat.custo_medio(p_codigo_material numeric, p_data timestamp, p_codigo_empresa numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(round(sum(i.valor_unitario * i.quantidade) / NULLIF(sum(i.quantidade), 0), 6), 0)
    FROM kaldo_mat.item_entrada i
    JOIN kaldo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
   WHERE i.codigo_material = p_codigo_material
     AND n.codigo_empresa = p_codigo_empresa
     AND n.situacao = 'F'
     AND n.data_entrada <= p_data
     AND COALESCE(i.quantidade, 0) > 0;
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat.custo_medio(numeric, timestamp, numeric) TO kaldo_user;
