CREATE SCHEMA kaldo_fis_pkg_conta_contabil;
GRANT USAGE ON SCHEMA kaldo_fis_pkg_conta_contabil TO kaldo_user;

-- 1 when a ledger account has children: another, longer CONTA begins with its own.
CREATE OR REPLACE FUNCTION kaldo_fis_pkg_conta_contabil.possui_filhos(p_codigo_conta_contabil numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE WHEN EXISTS (
           SELECT 1 FROM kaldo_fis.conta_contabil c JOIN kaldo_fis.conta_contabil f
                      ON length(f.conta) > length(c.conta) AND f.conta LIKE c.conta || '%'
            WHERE c.codigo_conta_contabil = p_codigo_conta_contabil) THEN 1 ELSE 0 END
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fis_pkg_conta_contabil TO kaldo_user;
