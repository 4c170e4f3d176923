CREATE SCHEMA kaldo_fin_pkg_financeiro;
GRANT USAGE ON SCHEMA kaldo_fin_pkg_financeiro TO kaldo_user;

-- The due date a title takes: a Saturday or a Sunday moves to the next
-- Monday; any other day stays, so a second pass changes nothing. The company
-- is the title's local company (no calendar of holidays here).
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_financeiro.vencimento_prorrogado(p_codigo_empresa numeric, p_data timestamp without time zone)
 RETURNS timestamp without time zone
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT CASE extract(isodow FROM p_data)
           WHEN 6 THEN date_trunc('day', p_data) + interval '2 days'
           WHEN 7 THEN date_trunc('day', p_data) + interval '1 day'
           ELSE p_data END::timestamp(0) without time zone
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fin_pkg_financeiro TO kaldo_user;
