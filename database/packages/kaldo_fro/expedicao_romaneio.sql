-- A vehicle's description (its plate has fields of its own wherever it shows).
CREATE OR REPLACE FUNCTION kaldo_fro.descricao_equipamento(p_codigo numeric)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT e.descricao::varchar
    FROM kaldo_fro.equipamento e
   WHERE e.codigo_equipamento = p_codigo
$function$;
