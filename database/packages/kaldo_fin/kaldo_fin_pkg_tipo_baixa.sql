CREATE SCHEMA kaldo_fin_pkg_tipo_baixa;
GRANT USAGE ON SCHEMA kaldo_fin_pkg_tipo_baixa TO kaldo_user;

-- Whether the session user may use a settlement kind: 1 unless the kind
-- lists users and the session user is not among them.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_tipo_baixa.permissao_usuario(p_codigo_tipo_baixa numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM kaldo_fin.tipo_baixa_usuario u WHERE u.codigo_tipo_baixa = p_codigo_tipo_baixa)
                OR EXISTS (SELECT 1 FROM kaldo_fin.tipo_baixa_usuario u
                            WHERE u.codigo_tipo_baixa = p_codigo_tipo_baixa AND u.usuario = upper(session_user))
              THEN 1 ELSE 0 END::numeric
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fin_pkg_tipo_baixa TO kaldo_user;
