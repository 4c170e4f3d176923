CREATE SCHEMA kaldo_agr_pkg_emissao_receituario;
GRANT USAGE ON SCHEMA kaldo_agr_pkg_emissao_receituario TO kaldo_user;

-- The prescriptions of a note: one per item whose unit product (the product of
-- the same material with one unit per box and the material's unit) has a
-- prescription rule for the culture of its order item, numbered from the one
-- series and signed under the agronomist's open registration. Items that
-- already have one are left alone.
CREATE OR REPLACE FUNCTION kaldo_agr_pkg_emissao_receituario.imprime_receituario(p_id_agronomo numeric,
                                                                               p_sequencial_nota_saida numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_art numeric;
  r record;
BEGIN
  SELECT min(a.id_agronomo_art) INTO v_art
    FROM kaldo_agr.agronomo_art a
   WHERE a.id_agronomo = p_id_agronomo AND a.encerrado = 0;
  IF v_art IS NULL THEN
    RAISE EXCEPTION 'O agrônomo % não possui ART em aberto', p_id_agronomo;
  END IF;
  FOR r IN
    SELECT i.id_item_saida_produto,
           (SELECT min(rc.id_receituario)
              FROM kaldo_agr.receituario rc
             WHERE rc.sequencial_produto = pu.sequencial_produto
               AND rc.id_cultura = ip.id_cultura) id_receituario
      FROM kaldo_ven.item_saida_produto i
      JOIN kaldo_ven.item_pedido ip ON ip.sequencial_item_pedido = i.sequencial_item_pedido
      JOIN kaldo_ven.produto p ON p.sequencial_produto = i.sequencial_produto
      JOIN kaldo_mat.material m ON m.codigo_material = p.codigo_material
      JOIN kaldo_ven.produto pu ON pu.codigo_material = p.codigo_material
                               AND pu.quantidade_caixa = 1
                               AND pu.codigo_unidade_medida = m.codigo_unidade_medida
     WHERE i.sequencial_nota_saida = p_sequencial_nota_saida
       AND ip.id_cultura IS NOT NULL
       AND NOT EXISTS (SELECT 1 FROM kaldo_agr.emissao_receituario e
                        WHERE e.id_item_saida_produto = i.id_item_saida_produto)
     ORDER BY i.id_item_saida_produto
  LOOP
    CONTINUE WHEN r.id_receituario IS NULL;
    INSERT INTO kaldo_agr.emissao_receituario (id_emissao_receituario, id_item_saida_produto, id_receituario,
                                               numero_receita, id_agronomo_art)
    VALUES (nextval('kaldo_agr.sq_emissao_receituario'), r.id_item_saida_produto, r.id_receituario,
            nextval('kaldo_agr.sq_numero_receita'), v_art);
  END LOOP;
END $function$;

GRANT EXECUTE ON FUNCTION kaldo_agr_pkg_emissao_receituario.imprime_receituario(numeric, numeric) TO kaldo_user;
