CREATE SCHEMA kaldo_mat_pkg_item_entrada;
GRANT USAGE ON SCHEMA kaldo_mat_pkg_item_entrada TO kaldo_user;

-- The items of one purchase order for a note: one item per order item with
-- quantity still open (quantity - received), at the item's unit value, with
-- its freight, IPI, discount and additions, in the material's default
-- warehouse (else the company's first). An order item the note already has
-- (same material from the same order's items) is not generated twice.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_item_entrada.gera_item_entrada(p_sequencial_nota numeric, p_ano numeric,
    p_ordem numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  INSERT INTO kaldo_mat.item_entrada
    (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, codigo_unidade_medida,
     valor_unitario, valor_total, valor_frete, valor_ipi, valor_desconto, valor_acrescimo, codigo_almoxarifado)
  SELECT nextval('kaldo_mat.sq_item_entrada'), n.sequencial_nota_entrada, ic.codigo_material,
         COALESCE(ic.quantidade, 0) - COALESCE(ic.quantidade_recebida, 0), m.codigo_unidade_medida,
         COALESCE(ic.valor_unitario, 0),
         round((COALESCE(ic.quantidade, 0) - COALESCE(ic.quantidade_recebida, 0)) * COALESCE(ic.valor_unitario, 0), 2),
         ic.frete, ic.valor_ipi, ic.desconto_valor, ic.acrescimo_valor,
         COALESCE(m.codigo_almoxarifado,
                  (SELECT min(a.codigo_almoxarifado) FROM kaldo_mat.almoxarifado a WHERE a.codigo_empresa = n.codigo_empresa))
    FROM kaldo_mat.item_compra ic
    JOIN kaldo_mat.nota_entrada n ON n.sequencial_nota_entrada = p_sequencial_nota
    JOIN kaldo_mat.material m ON m.codigo_material = ic.codigo_material
   WHERE ic.ano_ordem_compra = p_ano
     AND ic.numero_ordem_compra = p_ordem
     AND COALESCE(ic.quantidade, 0) - COALESCE(ic.quantidade_recebida, 0) > 0
     AND NOT EXISTS (SELECT 1 FROM kaldo_mat.item_entrada i
                      WHERE i.sequencial_nota_entrada = p_sequencial_nota AND i.codigo_material = ic.codigo_material)
   ORDER BY ic.id_item_compra;
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_item_entrada.gera_item_entrada(numeric, numeric, numeric) TO kaldo_user;

-- The unit rows (ITEM_ENTRADA_BEM) of an asset item brought to its stock
-- quantity: rows added, or the last ones removed.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_item_entrada.gera_item_entrada_bem(p_sequencial_item_entrada numeric,
    p_quantidade_new numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_atual integer;
  v_alvo integer := GREATEST(trunc(COALESCE(p_quantidade_new, 0)), 0);
BEGIN
  SELECT count(*) INTO v_atual FROM kaldo_mat.item_entrada_bem WHERE sequencial_item_entrada = p_sequencial_item_entrada;
  IF v_atual < v_alvo THEN
    INSERT INTO kaldo_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada)
    SELECT nextval('kaldo_mat.sq_item_entrada_bem'), p_sequencial_item_entrada FROM generate_series(1, v_alvo - v_atual);
  ELSIF v_atual > v_alvo THEN
    DELETE FROM kaldo_mat.item_entrada_bem
     WHERE id_item_entrada_bem IN (SELECT u.id_item_entrada_bem FROM kaldo_mat.item_entrada_bem u
                                    WHERE u.sequencial_item_entrada = p_sequencial_item_entrada
                                    ORDER BY u.id_item_entrada_bem DESC LIMIT v_atual - v_alvo);
  END IF;
END $function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_item_entrada.gera_item_entrada_bem(numeric, numeric) TO kaldo_user;

-- The item's assets whose unit row is gone.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_item_entrada.excluir_bem(p_sequencial_item_entrada numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  DELETE FROM kaldo_fis.bem b
   WHERE b.sequencial_item_entrada = p_sequencial_item_entrada
     AND NOT EXISTS (SELECT 1 FROM kaldo_mat.item_entrada_bem u WHERE u.id_bem = b.id_bem);
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_item_entrada.excluir_bem(numeric) TO kaldo_user;

-- One asset per unit row of the item without one, in the rows' order, coded
-- from the first code upwards (codes the note's company already has are
-- skipped; no first code: the company's highest plus 1), each asset's key
-- written into its unit row. p_id_bem (an existing asset) is not used here.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_item_entrada.incluir_bem(p_sequencial_nota_entrada numeric, p_quantidade numeric,
    p_sequencial_item_entrada numeric, p_descricao_bem varchar, p_complemento_bem varchar, p_id_categoria_bem numeric,
    p_id_marca_bem numeric, p_id_modelo_bem numeric, p_valor_total numeric, p_valor_base_depreciacao_bem numeric,
    p_vida_util_bem numeric, p_taxa_depreciacao_bem numeric, p_valor_depreciacao_acumulada numeric,
    p_codigo_objeto_custo_bem varchar, p_id_local_bem varchar, p_responsavel_bem varchar, p_id_bem numeric,
    p_observacao_local_bem varchar, p_codigo_bem_inicial numeric, p_valor_base_ciap numeric, p_credita_pis numeric,
    p_aliquota_pis numeric, p_credita_cofins numeric, p_aliquota_cofins numeric, p_id_agregado varchar,
    p_numero_parcela_ciap_bem numeric, p_valor_original_ciap_bem numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_empresa numeric;
  v_codigo numeric;
  v_id numeric;
  u record;
BEGIN
  SELECT n.codigo_empresa INTO v_empresa FROM kaldo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada;
  v_codigo := COALESCE(p_codigo_bem_inicial,
                       (SELECT COALESCE(max(b.codigo_bem), 0) + 1 FROM kaldo_fis.bem b WHERE b.codigo_empresa IS NOT DISTINCT FROM v_empresa));
  FOR u IN SELECT ib.id_item_entrada_bem, ib.numero_serie FROM kaldo_mat.item_entrada_bem ib
            WHERE ib.sequencial_item_entrada = p_sequencial_item_entrada AND ib.id_bem IS NULL
            ORDER BY ib.id_item_entrada_bem LOOP
    WHILE EXISTS (SELECT 1 FROM kaldo_fis.bem b WHERE b.codigo_empresa IS NOT DISTINCT FROM v_empresa AND b.codigo_bem = v_codigo) LOOP
      v_codigo := v_codigo + 1;
    END LOOP;
    v_id := nextval('kaldo_fis.sq_bem');
    INSERT INTO kaldo_fis.bem (id_bem, codigo_bem, descricao, id_marca_bem, codigo_empresa, sequencial_item_entrada,
                               codigo_objeto_custo, complemento, id_categoria, id_modelo_bem, numero_serie, valor_aquisicao,
                               valor_base_depreciacao, vida_util, taxa_depreciacao, valor_depreciacao_acumulada, id_local,
                               responsavel, observacao_local, valor_base_ciap, credita_pis, aliquota_pis, credita_cofins,
                               aliquota_cofins, numero_parcela_ciap, valor_original_ciap, id_agregado, sequencial_nota_entrada)
    VALUES (v_id, v_codigo, p_descricao_bem, p_id_marca_bem, v_empresa, p_sequencial_item_entrada,
            CAST(NULLIF(p_codigo_objeto_custo_bem, '') AS numeric), p_complemento_bem, p_id_categoria_bem, p_id_modelo_bem,
            u.numero_serie, p_valor_total, p_valor_base_depreciacao_bem, p_vida_util_bem, p_taxa_depreciacao_bem,
            p_valor_depreciacao_acumulada, CAST(NULLIF(p_id_local_bem, '') AS numeric), p_responsavel_bem, p_observacao_local_bem,
            p_valor_base_ciap, p_credita_pis, p_aliquota_pis, p_credita_cofins, p_aliquota_cofins, p_numero_parcela_ciap_bem,
            p_valor_original_ciap_bem, CAST(NULLIF(p_id_agregado, '') AS numeric), p_sequencial_nota_entrada);
    UPDATE kaldo_mat.item_entrada_bem SET id_bem = v_id WHERE id_item_entrada_bem = u.id_item_entrada_bem;
    v_codigo := v_codigo + 1;
  END LOOP;
END $function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_item_entrada.incluir_bem(numeric, numeric, numeric, varchar, varchar, numeric, numeric,
    numeric, numeric, numeric, numeric, numeric, numeric, varchar, varchar, varchar, numeric, varchar, numeric, numeric, numeric,
    numeric, numeric, numeric, varchar, numeric, numeric) TO kaldo_user;

-- The items of a note that has none: those of its linked purchase orders, as
-- the three-argument form makes them, order by order; a note without linked
-- orders gets them from its tax lines: one item of the company's service
-- material (parametro_materiais.codigo_material_servico) per ICMS or ISS
-- line, valued at its base, with its CFOP, in the company's first warehouse
-- (the items tab lists only items with a warehouse). A note that has items
-- keeps them and gets none.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_item_entrada.gera_item_entrada(p_sequencial_nota numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  o record;
BEGIN
  IF EXISTS (SELECT 1 FROM kaldo_mat.item_entrada i WHERE i.sequencial_nota_entrada = p_sequencial_nota) THEN
    RETURN;
  END IF;
  IF EXISTS (SELECT 1 FROM kaldo_mat.ordem_compra_entregue e WHERE e.sequencial_nota_entrada = p_sequencial_nota) THEN
    FOR o IN SELECT e.ano_ordem_compra, e.numero_ordem_compra FROM kaldo_mat.ordem_compra_entregue e
              WHERE e.sequencial_nota_entrada = p_sequencial_nota
              ORDER BY e.ano_ordem_compra, e.numero_ordem_compra LOOP
      PERFORM kaldo_mat_pkg_item_entrada.gera_item_entrada(p_sequencial_nota, o.ano_ordem_compra, o.numero_ordem_compra);
    END LOOP;
    RETURN;
  END IF;
  INSERT INTO kaldo_mat.item_entrada
    (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, valor_unitario, valor_total,
     codigo_natureza_operacao, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe,
     base_calculo_iss, aliquota_iss, valor_iss, codigo_almoxarifado)
  SELECT nextval('kaldo_mat.sq_item_entrada'), t.sequencial_nota_entrada, pm.codigo_material_servico, 1,
         COALESCE(t.base_calculo, 0), COALESCE(t.base_calculo, 0), t.codigo_natureza_operacao,
         CASE WHEN t.codigo_tipo_imposto = 1 THEN t.base_calculo END,
         CASE WHEN t.codigo_tipo_imposto = 1 THEN t.aliquota END,
         CASE WHEN t.codigo_tipo_imposto = 1 THEN t.imposto_creditado END,
         CASE WHEN t.codigo_tipo_imposto = 11 THEN t.base_calculo END,
         CASE WHEN t.codigo_tipo_imposto = 11 THEN t.aliquota END,
         CASE WHEN t.codigo_tipo_imposto = 11 THEN t.imposto_creditado END,
         (SELECT min(a.codigo_almoxarifado) FROM kaldo_mat.almoxarifado a WHERE a.codigo_empresa = n.codigo_empresa)
    FROM kaldo_mat.tributacao_entrada t
    JOIN kaldo_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada
    LEFT JOIN kaldo_mat.parametro_materiais pm ON pm.codigo_empresa = n.codigo_empresa
   WHERE t.sequencial_nota_entrada = p_sequencial_nota
     AND t.codigo_tipo_imposto IN (1, 11)
   ORDER BY t.sequencial_tributacao_entrada;
END $function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_item_entrada.gera_item_entrada(numeric) TO kaldo_user;

-- An item's cost distribution after its shares of the note's discount and
-- expenses changed: its rows (note, material, warehouse) move together by
-- (new expenses - old) - (new discount - old), each in proportion to its
-- value; the rounding rest goes to the row with the highest key.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_item_entrada.atualizar_distribuicao_financ(p_sequencial_item numeric,
    p_old_desconto numeric, p_old_despesas numeric, p_new_desconto numeric, p_new_despesas numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_delta numeric := (COALESCE(p_new_despesas, 0) - COALESCE(p_old_despesas, 0))
                   - (COALESCE(p_new_desconto, 0) - COALESCE(p_old_desconto, 0));
  v_total numeric;
  v_ultimo numeric;
  v_distribuido numeric;
  i record;
BEGIN
  IF v_delta = 0 THEN
    RETURN;
  END IF;
  SELECT sum(o.valor), max(o.id_objeto_custo_item_entrada) INTO v_total, v_ultimo
    FROM kaldo_mat.objeto_custo_item_entrada o
    JOIN kaldo_mat.item_entrada ie ON ie.sequencial_nota_entrada = o.sequencial_nota_entrada
                                  AND ie.codigo_material = o.codigo_material
                                  AND ie.codigo_almoxarifado IS NOT DISTINCT FROM o.codigo_almoxarifado
   WHERE ie.sequencial_item_entrada = p_sequencial_item;
  IF v_ultimo IS NULL OR COALESCE(v_total, 0) = 0 THEN
    RETURN;
  END IF;
  v_distribuido := 0;
  FOR i IN SELECT o.id_objeto_custo_item_entrada id, o.valor
             FROM kaldo_mat.objeto_custo_item_entrada o
             JOIN kaldo_mat.item_entrada ie ON ie.sequencial_nota_entrada = o.sequencial_nota_entrada
                                           AND ie.codigo_material = o.codigo_material
                                           AND ie.codigo_almoxarifado IS NOT DISTINCT FROM o.codigo_almoxarifado
            WHERE ie.sequencial_item_entrada = p_sequencial_item AND o.id_objeto_custo_item_entrada <> v_ultimo
            ORDER BY o.id_objeto_custo_item_entrada LOOP
    UPDATE kaldo_mat.objeto_custo_item_entrada SET valor = valor + round(v_delta * i.valor / v_total, 2)
     WHERE id_objeto_custo_item_entrada = i.id;
    v_distribuido := v_distribuido + round(v_delta * i.valor / v_total, 2);
  END LOOP;
  UPDATE kaldo_mat.objeto_custo_item_entrada SET valor = valor + (v_delta - v_distribuido)
   WHERE id_objeto_custo_item_entrada = v_ultimo;
END $function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_item_entrada.atualizar_distribuicao_financ(numeric, numeric, numeric, numeric, numeric)
  TO kaldo_user;

-- The DIFAL base of an incoming item. Our arithmetic: form "D" (double
-- base) takes the goods value without the origin state's ICMS grossed up by
-- the internal rate, (V - V*origin/100) / (1 - internal/100); any other form
-- takes the goods value. A released base (flag 1) is the informed one. An
-- internal rate of 100 % gives no double base (null, read as 0).
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_item_entrada.calcula_base_dif_aliquota(p_forma_calculo_difal varchar,
    p_valor_mercadoria numeric, p_diferencial_aliquota numeric, p_aliquota_estado_origem numeric,
    p_aliquota_icms_interno numeric, p_libera_base_dif_aliquota numeric, p_base_diferencial_aliquota numeric)
 RETURNS numeric
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT round(CASE WHEN COALESCE(p_libera_base_dif_aliquota, 0) = 1 THEN COALESCE(p_base_diferencial_aliquota, 0)
                    WHEN p_forma_calculo_difal = 'D'
                    THEN (COALESCE(p_valor_mercadoria, 0) - COALESCE(p_valor_mercadoria, 0) * COALESCE(p_aliquota_estado_origem, 0) / 100)
                         / NULLIF(1 - COALESCE(p_aliquota_icms_interno, 0) / 100, 0)
                    ELSE COALESCE(p_valor_mercadoria, 0) END, 2)
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_item_entrada.calcula_base_dif_aliquota(varchar, numeric, numeric, numeric, numeric, numeric,
    numeric) TO kaldo_user;

-- The DIFAL value of an incoming item on its base. Our arithmetic: form "D"
-- is the internal ICMS of the base less the origin state's ICMS of the goods,
-- base*internal/100 - V*origin/100; any other form the rate difference on the
-- base, base*difference/100.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_item_entrada.calcula_valor_dif_aliquota(p_forma_calculo_difal varchar,
    p_valor_mercadoria numeric, p_base_diferencial_aliquota numeric, p_diferencial_aliquota numeric,
    p_aliquota_icms_interno numeric, p_aliquota_estado_origem numeric)
 RETURNS numeric
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT round(CASE WHEN p_forma_calculo_difal = 'D'
                    THEN COALESCE(p_base_diferencial_aliquota, 0) * COALESCE(p_aliquota_icms_interno, 0) / 100
                         - COALESCE(p_valor_mercadoria, 0) * COALESCE(p_aliquota_estado_origem, 0) / 100
                    ELSE COALESCE(p_base_diferencial_aliquota, 0) * COALESCE(p_diferencial_aliquota, 0) / 100 END, 2)
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_item_entrada.calcula_valor_dif_aliquota(varchar, numeric, numeric, numeric, numeric,
    numeric) TO kaldo_user;

-- What is left to distribute of a note's item of a material (the first by
-- key): its total with expenses and freight less its share of the note's
-- discount, to cents, less the lines of the note and material (any
-- warehouse). The share is taken only while no item carries a discount of
-- its own (the other items' stored ones plus p_valor_desconto, this item's).
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_item_entrada.a_distribuir(p_sequencial_nota_entrada numeric, p_codigo_material numeric,
    p_valor_desconto numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(round(i.valor_total + COALESCE(i.despesas_acessorias, 0) + COALESCE(i.valor_frete, 0)
                        - CASE WHEN COALESCE((SELECT sum(COALESCE(o.valor_desconto_item, 0)) FROM kaldo_mat.item_entrada o
                                               WHERE o.sequencial_nota_entrada = i.sequencial_nota_entrada
                                                 AND o.sequencial_item_entrada <> i.sequencial_item_entrada), 0)
                                    + COALESCE(p_valor_desconto, 0) > 0
                                 OR COALESCE(n.total_produtos, 0) + COALESCE(n.valor_servico, 0) = 0
                                 OR COALESCE(n.descontos, 0) = 0 THEN 0
                               ELSE round(n.descontos * (i.valor_mercadoria * 100
                                          / (COALESCE(n.total_produtos, 0) + COALESCE(n.valor_servico, 0))) / 100, 2) END, 2)
                  - COALESCE((SELECT sum(d.valor) FROM kaldo_mat.objeto_custo_item_entrada d
                               WHERE d.sequencial_nota_entrada = i.sequencial_nota_entrada
                                 AND d.codigo_material = i.codigo_material), 0), 0)
    FROM kaldo_mat.item_entrada i
    JOIN kaldo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
   WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada AND i.codigo_material = p_codigo_material
   ORDER BY i.sequencial_item_entrada
   LIMIT 1
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_item_entrada.a_distribuir(numeric, numeric, numeric) TO kaldo_user;

-- An item's distribution rebuilt: the lines take what is still to
-- distribute (as the item editor counts it), in proportion, the rest on the
-- highest key. No commit here.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_item_entrada.atualizar_distribuicao_financ(p_sequencial_item numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_pendente numeric;
BEGIN
  SELECT kaldo_mat_pkg_item_entrada.a_distribuir(i.sequencial_nota_entrada, i.codigo_material, i.valor_desconto_item)
    INTO v_pendente
    FROM kaldo_mat.item_entrada i WHERE i.sequencial_item_entrada = p_sequencial_item;
  PERFORM kaldo_mat_pkg_item_entrada.atualizar_distribuicao_financ(p_sequencial_item, 0, 0, 0, COALESCE(v_pendente, 0));
END $function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_item_entrada.atualizar_distribuicao_financ(numeric) TO kaldo_user;

-- The social-security withholding of an incoming service item. The arithmetic
-- is ours: principal = base x rate / 100; additional = the sum of the three
-- base x rate / 100 (15, 20 and 25 years); each rounded to cents. The two
-- in/out amounts come in and are replaced.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_item_entrada.calcular_impostos_previdencia(
    IN p_prev_base_calculo double precision, IN p_prev_aliquota double precision, INOUT p_valor_principal double precision,
    IN p_prev_base_15_anos double precision, IN p_prev_aliquota_15_anos double precision,
    IN p_prev_base_20_anos double precision, IN p_prev_aliquota_20_anos double precision,
    IN p_prev_base_25_anos double precision, IN p_prev_aliquota_25_anos double precision,
    INOUT p_valor_adicional double precision)
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT round(CAST(COALESCE(p_prev_base_calculo, 0) AS numeric) * CAST(COALESCE(p_prev_aliquota, 0) AS numeric) / 100, 2)::double precision,
         round(CAST(COALESCE(p_prev_base_15_anos, 0) AS numeric) * CAST(COALESCE(p_prev_aliquota_15_anos, 0) AS numeric) / 100
             + CAST(COALESCE(p_prev_base_20_anos, 0) AS numeric) * CAST(COALESCE(p_prev_aliquota_20_anos, 0) AS numeric) / 100
             + CAST(COALESCE(p_prev_base_25_anos, 0) AS numeric) * CAST(COALESCE(p_prev_aliquota_25_anos, 0) AS numeric) / 100, 2)::double precision;
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_item_entrada.calcular_impostos_previdencia(double precision, double precision,
    double precision, double precision, double precision, double precision, double precision, double precision,
    double precision, double precision) TO kaldo_user;
