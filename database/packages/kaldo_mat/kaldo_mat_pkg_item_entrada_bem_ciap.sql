CREATE SCHEMA kaldo_mat_pkg_item_entrada_bem_ciap;
GRANT USAGE ON SCHEMA kaldo_mat_pkg_item_entrada_bem_ciap TO kaldo_user;

-- The CIAP instalments of an item replaced by n rows of the instalment value
-- rounded to 4 decimals, the last taking what is left of the credit, so the
-- rows sum to the credit at 4 decimals.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_item_entrada_bem_ciap.gerar_parcela_item_entrada(p_sequencial_item_entrada numeric,
    p_numero_parcelas numeric, p_valor_credito numeric, p_valor_parcela numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_n integer := GREATEST(trunc(COALESCE(p_numero_parcelas, 0)), 0);
  v_parcela numeric := round(COALESCE(p_valor_parcela, 0), 4);
BEGIN
  DELETE FROM kaldo_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = p_sequencial_item_entrada;
  IF v_n = 0 THEN
    RETURN;
  END IF;
  INSERT INTO kaldo_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada, numero_parcela, valor)
  SELECT nextval('kaldo_mat.sq_item_entrada_bem_ciap'), p_sequencial_item_entrada, k,
         CASE WHEN k < v_n THEN v_parcela ELSE round(COALESCE(p_valor_credito, 0), 4) - v_parcela * (v_n - 1) END
    FROM generate_series(1, v_n) k
   ORDER BY k;
END $function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_item_entrada_bem_ciap.gerar_parcela_item_entrada(numeric, numeric, numeric, numeric)
  TO kaldo_user;
