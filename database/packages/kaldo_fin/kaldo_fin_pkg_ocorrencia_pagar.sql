-- KALDO_FIN.PKG_OCORRENCIA_PAGAR: who may use an occurrence type of payable titles.
CREATE SCHEMA kaldo_fin_pkg_ocorrencia_pagar;
GRANT USAGE ON SCHEMA kaldo_fin_pkg_ocorrencia_pagar TO kaldo_user;

-- 1 when the session user may use the type: a type that lists no users
-- (kaldo_fin.ocorrencia_pagar_usuario, ours) is open to all, else only to
-- the users it lists; 0 otherwise.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_ocorrencia_pagar.permissao_usuario(p_id_ocorrencia_pagar numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE
           WHEN NOT EXISTS (SELECT 1 FROM kaldo_fin.ocorrencia_pagar_usuario U
                             WHERE U.id_ocorrencia_pagar = p_id_ocorrencia_pagar) THEN 1
           WHEN EXISTS (SELECT 1 FROM kaldo_fin.ocorrencia_pagar_usuario U
                         WHERE U.id_ocorrencia_pagar = p_id_ocorrencia_pagar
                           AND upper(U.usuario) = upper(session_user)) THEN 1
           ELSE 0
         END
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fin_pkg_ocorrencia_pagar TO kaldo_user;
