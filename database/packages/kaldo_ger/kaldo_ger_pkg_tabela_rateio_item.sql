CREATE SCHEMA kaldo_ger_pkg_tabela_rateio_item;
GRANT USAGE ON SCHEMA kaldo_ger_pkg_tabela_rateio_item TO kaldo_user;

-- A value split over the items of a distribution table: each item's
-- percentage of it rounded to cents, the last item (by key) taking the rest,
-- in the items' order.
CREATE OR REPLACE FUNCTION kaldo_ger_pkg_tabela_rateio_item.partes(p_id_tabela_rateio numeric, p_valor numeric)
 RETURNS TABLE (codigo_empenho numeric, codigo_objeto_custo numeric, valor numeric)
 LANGUAGE sql
 STABLE
AS $function$
  SELECT x.codigo_empenho, x.codigo_objeto_custo,
         CASE WHEN x.n = x.total
              THEN p_valor - COALESCE(sum(x.parte) OVER (ORDER BY x.n ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0)
              ELSE x.parte END
    FROM (SELECT i.codigo_empenho, i.codigo_objeto_custo, round(p_valor * COALESCE(i.percentual, 0) / 100, 2) parte,
                 row_number() OVER (ORDER BY i.id_tabela_rateio_item) n, COUNT(*) OVER () total
            FROM kaldo_ger.tabela_rateio_item i
           WHERE i.id_tabela_rateio = p_id_tabela_rateio) x
   ORDER BY x.n
$function$;

-- A payable title's distribution from a distribution table: its lines
-- replaced by one per item of the table, that item's percentage of the
-- title's value, the last item (by key) taking the rest. No commit here.
CREATE OR REPLACE FUNCTION kaldo_ger_pkg_tabela_rateio_item.incluir_custo_titulo_pagar(
  p_id_tabela_rateio numeric, p_sequencial_titulo_pagar numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_valor numeric;
  r record;
BEGIN
  SELECT COALESCE(t.valor, 0) INTO v_valor FROM kaldo_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  IF NOT FOUND OR NOT EXISTS (SELECT 1 FROM kaldo_ger.tabela_rateio_item WHERE id_tabela_rateio = p_id_tabela_rateio) THEN
    RETURN;
  END IF;
  DELETE FROM kaldo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  FOR r IN SELECT * FROM kaldo_ger_pkg_tabela_rateio_item.partes(p_id_tabela_rateio, v_valor) LOOP
    INSERT INTO kaldo_fin.custo_titulo_pagar
      (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor)
    VALUES (nextval('kaldo_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, r.codigo_empenho, r.codigo_objeto_custo, r.valor);
  END LOOP;
END;
$function$;

-- An incoming note's cost lines from a distribution table: one typed line
-- ("M") per item of the table, that item's percentage of what the note still
-- has to distribute, the last item (by key) taking the rounding rest. The
-- note's lines already there stay. No commit here.
CREATE OR REPLACE FUNCTION kaldo_ger_pkg_tabela_rateio_item.incluir_nota_entrada_custo(
  p_id_tabela_rateio numeric, p_sequencial_nota_entrada numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_pendente numeric;
  r record;
BEGIN
  SELECT COALESCE(n.valor_total, 0) - COALESCE((SELECT SUM(c.valor) FROM kaldo_mat.nota_entrada_custo c
                                                 WHERE c.sequencial_nota_entrada = n.sequencial_nota_entrada), 0)
    INTO v_pendente
    FROM kaldo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  FOR r IN SELECT * FROM kaldo_ger_pkg_tabela_rateio_item.partes(p_id_tabela_rateio, v_pendente) LOOP
    INSERT INTO kaldo_mat.nota_entrada_custo
      (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, valor, origem)
    VALUES (nextval('kaldo_mat.sq_nota_entrada_custo'), p_sequencial_nota_entrada, r.codigo_empenho, r.codigo_objeto_custo, r.valor, 'M');
  END LOOP;
END;
$function$;

-- An incoming item's distribution from a distribution table: one line per
-- item of the table, its percentage of what the item still has to
-- distribute, the last item (by key) taking the rounding rest. The lines
-- already there stay. No commit here.
CREATE OR REPLACE FUNCTION kaldo_ger_pkg_tabela_rateio_item.incluir_distribuicao_entrada(
  p_id_tabela_rateio numeric, p_codigo_almoxarifado numeric, p_codigo_material numeric, p_sequencial_nota_entrada numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_pendente numeric;
  r record;
BEGIN
  SELECT kaldo_mat_pkg_item_entrada.a_distribuir(i.sequencial_nota_entrada, i.codigo_material, i.valor_desconto_item)
    INTO v_pendente
    FROM kaldo_mat.item_entrada i
   WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada AND i.codigo_material = p_codigo_material
   ORDER BY i.sequencial_item_entrada
   LIMIT 1;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  FOR r IN SELECT * FROM kaldo_ger_pkg_tabela_rateio_item.partes(p_id_tabela_rateio, v_pendente) LOOP
    INSERT INTO kaldo_mat.objeto_custo_item_entrada
      (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_objeto_custo,
       codigo_empenho, valor)
    VALUES (nextval('kaldo_mat.sq_objeto_custo_item_entrada'), p_sequencial_nota_entrada, p_codigo_material,
            p_codigo_almoxarifado, r.codigo_objeto_custo, r.codigo_empenho, r.valor);
  END LOOP;
END;
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ger_pkg_tabela_rateio_item TO kaldo_user;
