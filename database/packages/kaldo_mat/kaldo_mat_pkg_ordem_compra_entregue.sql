-- KALDO_MAT.PKG_ORDEM_COMPRA_ENTREGUE: the purchase orders an incoming note delivered.
CREATE SCHEMA kaldo_mat_pkg_ordem_compra_entregue;
GRANT USAGE ON SCHEMA kaldo_mat_pkg_ordem_compra_entregue TO kaldo_user;

-- The note's delivered orders as "year/number", joined by ", " in order.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_ordem_compra_entregue.concatena_ordem_compra(p_sequencial_nota_entrada numeric)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT string_agg(concat(o.ano_ordem_compra, '/', o.numero_ordem_compra), ', '
                    ORDER BY o.ano_ordem_compra, o.numero_ordem_compra)
    FROM kaldo_mat.ordem_compra_entregue o
   WHERE o.sequencial_nota_entrada = p_sequencial_nota_entrada
$function$;
GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_ordem_compra_entregue.concatena_ordem_compra(numeric) TO kaldo_user;
