-- KALDO_FIN.VALOR_LIQUIDO_PAGAR: what a payable title comes to on its
-- receipt. A settled title: its payments net of interest and discount, the
-- reversed ones left out (title and invoice payments). An open title: its
-- updated value today.
CREATE OR REPLACE FUNCTION kaldo_fin.valor_liquido_pagar(p_sequencial_titulo_pagar numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE WHEN t.data_baixa IS NOT NULL THEN
           (SELECT COALESCE(sum(COALESCE(p.valor, 0) + COALESCE(p.juros, 0) - COALESCE(p.desconto, 0)), 0)
              FROM (SELECT x.valor, x.juros, x.desconto FROM kaldo_fin.pagamento_titulo x
                     WHERE x.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND x.data_estorno IS NULL
                    UNION ALL
                    SELECT f.valor, f.juros, f.desconto FROM kaldo_fin.pagamento_fatura f
                     WHERE f.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND f.data_estorno IS NULL) p)
         ELSE kaldo_fin_pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, CAST(date_trunc('day', LOCALTIMESTAMP) AS timestamp(0)))
         END
    FROM kaldo_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$function$;

GRANT EXECUTE ON FUNCTION kaldo_fin.valor_liquido_pagar(numeric) TO kaldo_user;
