-- The factor that turns a quantity bought in a unit into the material's own
-- unit: 1 for the material's own unit or a unit without a conversion.
CREATE OR REPLACE FUNCTION kaldo_mat.f_fator_conversao_compra(p_codigo_material numeric, p_unidade text)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE((SELECT c.fator FROM kaldo_mat.conversao_unidade c
                    JOIN kaldo_mat.material m ON m.codigo_material = c.codigo_material
                   WHERE c.codigo_material = p_codigo_material
                     AND upper(c.codigo_unidade_medida) = upper(p_unidade)
                     AND upper(c.codigo_unidade_medida) <> upper(COALESCE(m.codigo_unidade_medida, ''))
                     AND c.fator IS NOT NULL), 1);
$function$;

-- The unit the material was ordered in on the approved purchase orders
-- delivered on the note (the lowest order item), else null.
CREATE OR REPLACE FUNCTION kaldo_mat.f_unidade_compra(p_sequencial_nota_entrada numeric, p_codigo_material numeric)
 RETURNS text
 LANGUAGE sql
 STABLE
AS $function$
  SELECT i.codigo_unidade_medida
    FROM kaldo_mat.ordem_compra_entregue e
    JOIN kaldo_mat.item_compra i ON i.ano_ordem_compra = e.ano_ordem_compra AND i.numero_ordem_compra = e.numero_ordem_compra
   WHERE e.sequencial_nota_entrada = p_sequencial_nota_entrada
     AND i.codigo_material = p_codigo_material
     AND i.aprovado = 1
   ORDER BY i.id_item_compra
   LIMIT 1;
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat.f_fator_conversao_compra(numeric, text) TO kaldo_user;
GRANT EXECUTE ON FUNCTION kaldo_mat.f_unidade_compra(numeric, numeric) TO kaldo_user;
