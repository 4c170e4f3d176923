-- 1 when the session's user may see the company (every existing company here).
CREATE OR REPLACE FUNCTION kaldo.permissao_empresa(p_codigo_empresa numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM kaldo_fis.empresa WHERE codigo_empresa = p_codigo_empresa)
              THEN 1 ELSE 0 END::numeric
$function$;
