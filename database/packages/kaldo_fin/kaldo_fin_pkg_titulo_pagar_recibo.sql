-- What the payment receipts print about a payee's selected titles: the
-- titles of key 0 of KALDO.CLAUSULA_IN whose payee (the customer when set,
-- else the supplier) is the one given and, when a date is given, with a
-- title payment on that date; in key order, joined by ", ".

-- The receipt's titles of the payee.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_pagar.titulos_recibo(p_favorecido numeric, p_data timestamp without time zone)
 RETURNS SETOF kaldo_fin.titulo_pagar
 LANGUAGE sql
 STABLE
AS $function$
  SELECT t.*
    FROM kaldo_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar IN (SELECT c.numero FROM kaldo.clausula_in c WHERE c.chave = 0)
     AND COALESCE(t.codigo_cliente, t.codigo_fornecedor) = p_favorecido
     AND (p_data IS NULL
          OR EXISTS (SELECT 1 FROM kaldo_fin.pagamento_titulo p
                      WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                        AND date_trunc('day', p.data) = date_trunc('day', p_data)))
   ORDER BY t.sequencial_titulo_pagar
$function$;

CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_pagar.concatena_numero_titulo(p_favorecido numeric, p_data timestamp without time zone)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT string_agg(t.numero_titulo, ', ' ORDER BY t.sequencial_titulo_pagar)
    FROM kaldo_fin_pkg_titulo_pagar.titulos_recibo(p_favorecido, p_data) t
   WHERE t.numero_titulo IS NOT NULL
$function$;

CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_pagar.concatena_data_emissao(p_favorecido numeric, p_data timestamp without time zone)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT string_agg(to_char(t.data_emissao, 'DD/MM/YYYY'), ', ' ORDER BY t.sequencial_titulo_pagar)
    FROM kaldo_fin_pkg_titulo_pagar.titulos_recibo(p_favorecido, p_data) t
   WHERE t.data_emissao IS NOT NULL
$function$;

CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_pagar.concatena_data_vencimento(p_favorecido numeric, p_data timestamp without time zone)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT string_agg(to_char(t.data_vencimento, 'DD/MM/YYYY'), ', ' ORDER BY t.sequencial_titulo_pagar)
    FROM kaldo_fin_pkg_titulo_pagar.titulos_recibo(p_favorecido, p_data) t
   WHERE t.data_vencimento IS NOT NULL
$function$;

-- Titles without remarks add nothing.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_pagar.concatena_obs_titulo_recibo(p_favorecido numeric, p_data timestamp without time zone)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT string_agg(btrim(t.observacao), ', ' ORDER BY t.sequencial_titulo_pagar)
    FROM kaldo_fin_pkg_titulo_pagar.titulos_recibo(p_favorecido, p_data) t
   WHERE NULLIF(btrim(t.observacao), '') IS NOT NULL
$function$;

GRANT EXECUTE ON FUNCTION kaldo_fin_pkg_titulo_pagar.titulos_recibo(numeric, timestamp without time zone) TO kaldo_user;
GRANT EXECUTE ON FUNCTION kaldo_fin_pkg_titulo_pagar.concatena_numero_titulo(numeric, timestamp without time zone) TO kaldo_user;
GRANT EXECUTE ON FUNCTION kaldo_fin_pkg_titulo_pagar.concatena_data_emissao(numeric, timestamp without time zone) TO kaldo_user;
GRANT EXECUTE ON FUNCTION kaldo_fin_pkg_titulo_pagar.concatena_data_vencimento(numeric, timestamp without time zone) TO kaldo_user;
GRANT EXECUTE ON FUNCTION kaldo_fin_pkg_titulo_pagar.concatena_obs_titulo_recibo(numeric, timestamp without time zone) TO kaldo_user;
