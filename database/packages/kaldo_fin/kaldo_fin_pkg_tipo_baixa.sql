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

-- Whether a bank account may be used with a settlement kind: 1 when the
-- kind lists no accounts or lists this one.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_tipo_baixa.permissao_conta_corrente(p_codigo_tipo_baixa numeric,
                                                                              p_sequencial_conta_corrente numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM kaldo_fin.tipo_baixa_conta_corrente c
                                WHERE c.codigo_tipo_baixa = p_codigo_tipo_baixa)
                OR EXISTS (SELECT 1 FROM kaldo_fin.tipo_baixa_conta_corrente c
                            WHERE c.codigo_tipo_baixa = p_codigo_tipo_baixa
                              AND c.sequencial_conta_corrente = p_sequencial_conta_corrente)
              THEN 1 ELSE 0 END::numeric
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fin_pkg_tipo_baixa TO kaldo_user;
