CREATE SCHEMA kaldo_mat_pkg_item_entrada;
GRANT USAGE ON SCHEMA kaldo_mat_pkg_item_entrada TO kaldo_user;

-- The items of a note that has none, derived from its tax lines: one item of
-- the company's service material (parametro_materiais.codigo_material_servico)
-- per ICMS or ISS line, valued at its base, with its CFOP. A note that has
-- items keeps them and gets none.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_item_entrada.gera_item_entrada(p_sequencial_nota numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  INSERT INTO kaldo_mat.item_entrada
    (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, valor_unitario, valor_total,
     codigo_natureza_operacao, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe,
     base_calculo_iss, aliquota_iss, valor_iss)
  SELECT nextval('kaldo_mat.sq_item_entrada'), t.sequencial_nota_entrada, pm.codigo_material_servico, 1,
         COALESCE(t.base_calculo, 0), COALESCE(t.base_calculo, 0), t.codigo_natureza_operacao,
         CASE WHEN t.codigo_tipo_imposto = 1 THEN t.base_calculo END,
         CASE WHEN t.codigo_tipo_imposto = 1 THEN t.aliquota END,
         CASE WHEN t.codigo_tipo_imposto = 1 THEN t.imposto_creditado END,
         CASE WHEN t.codigo_tipo_imposto = 11 THEN t.base_calculo END,
         CASE WHEN t.codigo_tipo_imposto = 11 THEN t.aliquota END,
         CASE WHEN t.codigo_tipo_imposto = 11 THEN t.imposto_creditado END
    FROM kaldo_mat.tributacao_entrada t
    JOIN kaldo_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada
    LEFT JOIN kaldo_mat.parametro_materiais pm ON pm.codigo_empresa = n.codigo_empresa
   WHERE t.sequencial_nota_entrada = p_sequencial_nota
     AND t.codigo_tipo_imposto IN (1, 11)
     AND NOT EXISTS (SELECT 1 FROM kaldo_mat.item_entrada i WHERE i.sequencial_nota_entrada = p_sequencial_nota)
   ORDER BY t.sequencial_tributacao_entrada;
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_item_entrada.gera_item_entrada(numeric) TO kaldo_user;
