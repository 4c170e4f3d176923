-- The company's next CT-e number. One statement takes the counter row (made
-- on first use after the company's highest stored bill number), so two
-- workstations never get the same number.
CREATE OR REPLACE FUNCTION kaldo_mat.gerar_numero_cte(p_empresa numeric)
 RETURNS numeric
 LANGUAGE sql
AS $function$
  INSERT INTO kaldo_mat.numeracao_cte AS n (codigo_empresa, ultimo_numero)
  SELECT p_empresa, COALESCE(max(f.numero_ctrc), 0) + 1
    FROM kaldo_pec.frete_ctrc f
   WHERE f.codigo_empresa = p_empresa
  ON CONFLICT (codigo_empresa) DO UPDATE SET ultimo_numero = n.ultimo_numero + 1
  RETURNING n.ultimo_numero
$function$;
GRANT EXECUTE ON FUNCTION kaldo_mat.gerar_numero_cte(numeric) TO kaldo_user;
