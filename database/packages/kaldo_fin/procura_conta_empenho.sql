-- The code (CONTA) of the ledger account of a commitment for a cost object:
-- the account whose CONTA is the commitment's code, of the company or of a
-- company it is a branch of (the company's own first), that takes the cost
-- object or has none linked; null when none.
CREATE OR REPLACE FUNCTION kaldo_fin.procura_conta_empenho(p_codigo_empenho numeric, p_codigo_empresa numeric, p_codigo_objeto_custo numeric)
 RETURNS varchar
 LANGUAGE sql
 STABLE
AS $function$
  SELECT cc.conta
    FROM kaldo_fis.conta_contabil cc
   WHERE cc.conta = p_codigo_empenho::text
     AND (cc.codigo_empresa = p_codigo_empresa
          OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM kaldo_fis.filial f WHERE f.codigo_empresa_filial = p_codigo_empresa))
     AND (p_codigo_objeto_custo IS NULL
          OR NOT EXISTS (SELECT 1 FROM kaldo_fis.conta_contabil_objeto_custo o WHERE o.codigo_conta_contabil = cc.codigo_conta_contabil)
          OR EXISTS (SELECT 1 FROM kaldo_fis.conta_contabil_objeto_custo o
                      WHERE o.codigo_conta_contabil = cc.codigo_conta_contabil AND o.codigo_objeto_custo = p_codigo_objeto_custo))
   ORDER BY CASE WHEN cc.codigo_empresa = p_codigo_empresa THEN 0 ELSE 1 END, cc.codigo_conta_contabil
   LIMIT 1
$function$;

GRANT EXECUTE ON FUNCTION kaldo_fin.procura_conta_empenho(numeric, numeric, numeric) TO kaldo_user;
