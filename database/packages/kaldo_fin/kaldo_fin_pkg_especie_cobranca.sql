CREATE SCHEMA kaldo_fin_pkg_especie_cobranca;
GRANT USAGE ON SCHEMA kaldo_fin_pkg_especie_cobranca TO kaldo_user;

-- 1 when the billing species goes with the payment condition: it has no row
-- in kaldo_fin.especie_cobranca_condicao or one for that condition; else 0.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_especie_cobranca.especie_cobranca_permitida(p_especie numeric, p_condicao numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM kaldo_fin.especie_cobranca_condicao e WHERE e.id_especie_cobranca = p_especie)
                OR EXISTS (SELECT 1 FROM kaldo_fin.especie_cobranca_condicao e
                            WHERE e.id_especie_cobranca = p_especie AND e.sequencial_condicao_pagamento = p_condicao)
              THEN 1 ELSE 0 END::numeric
$function$;
GRANT EXECUTE ON FUNCTION kaldo_fin_pkg_especie_cobranca.especie_cobranca_permitida(numeric, numeric) TO kaldo_user;
