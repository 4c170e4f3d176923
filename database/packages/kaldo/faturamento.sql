-- 1 when the session's user may see the company: a row of its permitted
-- companies names it.
CREATE OR REPLACE FUNCTION kaldo.permissao_empresa(p_codigo_empresa numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM kaldo_fis.empresa e
                             JOIN kaldo.empresas_permitidas p ON p.codigo_empresa = e.codigo_empresa
                            WHERE e.codigo_empresa = p_codigo_empresa)
              THEN 1 ELSE 0 END::numeric
$function$;
