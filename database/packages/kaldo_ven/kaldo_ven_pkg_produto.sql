CREATE SCHEMA kaldo_ven_pkg_produto;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_produto TO kaldo_user;

-- The composition of a product: its children and the quantity of each per unit.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_produto.ppl_composicao(p_sequencial_produto numeric)
 RETURNS TABLE (sequencial_produto numeric, sequencial_produto_filho numeric, quantidade numeric)
 LANGUAGE sql STABLE
AS $function$
  SELECT c.sequencial_produto, c.sequencial_produto_filho, c.quantidade
    FROM kaldo_ven.composicao c
   WHERE c.sequencial_produto = p_sequencial_produto
   ORDER BY c.sequencial_produto_filho
$function$;

GRANT EXECUTE ON FUNCTION kaldo_ven_pkg_produto.ppl_composicao(numeric) TO kaldo_user;
