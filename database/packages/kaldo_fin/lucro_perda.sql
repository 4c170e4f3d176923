-- A title's value in its profit-and-loss index: the open value at the date
-- times the index (CODIGO_INDICE_LUCRO_PERDA) on that date.
CREATE OR REPLACE FUNCTION kaldo_fin.valor_titulo_lucro_perda(p_sequencial_titulo_receber numeric, p_data timestamp without time zone)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT kaldo_fin_pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, p_data)
         * kaldo_fin.valor_indice(t.codigo_indice_lucro_perda, p_data)
    FROM kaldo_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$function$;

GRANT EXECUTE ON FUNCTION kaldo_fin.valor_titulo_lucro_perda(numeric, timestamp without time zone) TO kaldo_user;
