CREATE SCHEMA kaldo_ven_pkg_item_saida_produto;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_item_saida_produto TO kaldo_user;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_item_saida_produto.lote_compra(p_sequencial_item_saida_produto numeric)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT string_agg(l.lote, ', ' ORDER BY l.lote)
    FROM kaldo_ven.item_saida_produto_lote l
   WHERE l.id_item_saida_produto = p_sequencial_item_saida_produto
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_item_saida_produto TO kaldo_user;
