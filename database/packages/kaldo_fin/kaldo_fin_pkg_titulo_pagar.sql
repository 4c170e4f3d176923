CREATE SCHEMA kaldo_fin_pkg_titulo_pagar;
GRANT USAGE ON SCHEMA kaldo_fin_pkg_titulo_pagar TO kaldo_user;

-- 1 when a release allows the title's due date below the minimum term, 0 when none does.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_pagar.liberacaovencimentopagar(p_codigo_empresa numeric, p_codigo_fornecedor numeric, p_numero_titulo character varying, p_usuario_liberado character varying, p_data_vencimento timestamp without time zone)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE WHEN EXISTS (
    SELECT 1 FROM kaldo_fin.liberacao_vencimento_pagar l
     WHERE l.codigo_empresa = p_codigo_empresa
       AND l.codigo_fornecedor = p_codigo_fornecedor
       AND l.numero_titulo = p_numero_titulo
       AND upper(l.usuario_liberado) = upper(p_usuario_liberado)
       AND date_trunc('day', l.data_vencimento) = date_trunc('day', p_data_vencimento))
  THEN 1 ELSE 0 END::numeric
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fin_pkg_titulo_pagar TO kaldo_user;
