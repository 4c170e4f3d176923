CREATE SCHEMA kaldo_mat_pkg_lote_validade;
GRANT USAGE ON SCHEMA kaldo_mat_pkg_lote_validade TO kaldo_user;

-- The first batches of an incoming item: one row of quantity 0 per product of
-- the material sold in the material's own unit one by one (quantidade_caixa
-- 1), for the user to complete.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_lote_validade.gera_lote_validade(p_sequencial_item_entrada numeric,
    p_codigo_material numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  INSERT INTO kaldo_mat.lote_validade (id_lote_validade, sequencial_item_entrada, codigo_material, sequencial_produto, quantidade)
  SELECT nextval('kaldo_mat.sq_lote_validade'), p_sequencial_item_entrada, p_codigo_material, p.sequencial_produto, 0
    FROM kaldo_ven.produto p
    JOIN kaldo_mat.material m ON m.codigo_material = p.codigo_material
   WHERE p.codigo_material = p_codigo_material
     AND p.codigo_unidade_medida = m.codigo_unidade_medida
     AND COALESCE(p.quantidade_caixa, 0) = 1
   ORDER BY p.sequencial_produto;
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_lote_validade.gera_lote_validade(numeric, numeric) TO kaldo_user;
