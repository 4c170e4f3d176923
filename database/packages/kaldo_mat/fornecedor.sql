-- The situation of a supplier as the payable-title screens test it: "B" for
-- a supplier marked blocked, else its SITUACAO.
CREATE OR REPLACE FUNCTION kaldo_mat.situacao_fornecedor(p_codigo_fornecedor numeric)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE WHEN COALESCE(f.bloqueado, 0) = 1 THEN 'B' ELSE f.situacao END
    FROM kaldo_mat.fornecedor f
   WHERE f.codigo_fornecedor = p_codigo_fornecedor
$function$;
