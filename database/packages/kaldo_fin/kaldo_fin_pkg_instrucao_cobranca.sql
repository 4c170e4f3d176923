CREATE SCHEMA kaldo_fin_pkg_instrucao_cobranca;
GRANT USAGE ON SCHEMA kaldo_fin_pkg_instrucao_cobranca TO kaldo_user;

-- Whether the session user may use a collection instruction: 1, unless the
-- instruction lists its users and the session user is not among them.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_instrucao_cobranca.permissao_usuario(p_codigo_instrucao_cobranca numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM kaldo_fin.instrucao_cobranca_usuario u
                            WHERE u.codigo_instrucao_cobranca = p_codigo_instrucao_cobranca)
               AND NOT EXISTS (SELECT 1 FROM kaldo_fin.instrucao_cobranca_usuario u
                                WHERE u.codigo_instrucao_cobranca = p_codigo_instrucao_cobranca
                                  AND u.usuario = upper(session_user))
              THEN 0 ELSE 1 END
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fin_pkg_instrucao_cobranca TO kaldo_user;
