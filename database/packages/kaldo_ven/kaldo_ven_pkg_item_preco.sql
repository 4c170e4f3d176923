CREATE SCHEMA kaldo_ven_pkg_item_preco;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_item_preco TO kaldo_user;

-- The quantity in the price table's units: times the product's factor in the
-- table (1 without a row or a factor).
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_item_preco.calcula_fator(p_tabela numeric, p_produto numeric, p_quantidade numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(p_quantidade, 0) *
         COALESCE((SELECT ip.fator_unidade FROM kaldo_ven.item_preco ip
                    WHERE ip.sequencial_tabela_preco = p_tabela AND ip.sequencial_produto = p_produto LIMIT 1), 1)
$function$;
GRANT EXECUTE ON FUNCTION kaldo_ven_pkg_item_preco.calcula_fator(numeric, numeric, numeric) TO kaldo_user;
