CREATE SCHEMA kaldo_mat_pkg_nota_entrada_custo;
GRANT USAGE ON SCHEMA kaldo_mat_pkg_nota_entrada_custo TO kaldo_user;

-- The cost lines of a freight note (a note of a freight category): its total
-- shared over the cost lines of the goods notes it carries, in proportion to
-- their values, as automatic lines (origem 'A') that replace its earlier
-- ones; the last line takes the rounding rest. Any other note is left alone.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_entrada_custo.gera_custo_nota_frete(p_sequencial_nota numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_total numeric;
  v_base numeric;
  v_resto numeric;
  v_parte numeric;
  r record;
BEGIN
  SELECT n.valor_total INTO v_total
    FROM kaldo_mat.nota_entrada n
    JOIN kaldo_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
   WHERE n.sequencial_nota_entrada = p_sequencial_nota AND c.frete = 1;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  DELETE FROM kaldo_mat.nota_entrada_custo WHERE sequencial_nota_entrada = p_sequencial_nota AND origem = 'A';
  SELECT SUM(COALESCE(nc.valor, 0)) INTO v_base
    FROM kaldo_mat.frete_nota_entrada f
    JOIN kaldo_mat.nota_entrada_custo nc ON nc.sequencial_nota_entrada = f.sequencial_nota_entrada
   WHERE f.sequencial_nota_frete = p_sequencial_nota;
  IF COALESCE(v_base, 0) = 0 OR v_total IS NULL THEN
    RETURN;
  END IF;
  v_resto := v_total;
  FOR r IN
    SELECT nc.codigo_empenho, nc.codigo_objeto_custo, nc.codigo_conta_contabil, SUM(COALESCE(nc.valor, 0)) valor,
           row_number() OVER (ORDER BY MIN(nc.id_nota_entrada_custo)) n, COUNT(*) OVER () total
      FROM kaldo_mat.frete_nota_entrada f
      JOIN kaldo_mat.nota_entrada_custo nc ON nc.sequencial_nota_entrada = f.sequencial_nota_entrada
     WHERE f.sequencial_nota_frete = p_sequencial_nota
     GROUP BY nc.codigo_empenho, nc.codigo_objeto_custo, nc.codigo_conta_contabil
     ORDER BY MIN(nc.id_nota_entrada_custo)
  LOOP
    v_parte := CASE WHEN r.n = r.total THEN v_resto ELSE round(v_total * r.valor / v_base, 2) END;
    v_resto := v_resto - v_parte;
    INSERT INTO kaldo_mat.nota_entrada_custo
      (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, codigo_conta_contabil, valor, origem)
    VALUES (nextval('kaldo_mat.sq_nota_entrada_custo'), p_sequencial_nota, r.codigo_empenho, r.codigo_objeto_custo,
            r.codigo_conta_contabil, v_parte, 'A');
  END LOOP;
END;
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_nota_entrada_custo.gera_custo_nota_frete(numeric) TO kaldo_user;

-- A payable title's distribution from its incoming invoice: the title's lines
-- replaced by the invoice's, each in proportion to the title's value, the
-- last (by key) taking the cents. The due date names the instalment the
-- title is; every instalment takes the same proportions. No commit here.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_entrada_custo.gera_custo_titulo_pagar(
  p_sequencial_nota numeric, p_sequencial_titulo numeric, p_data_vencimento timestamp DEFAULT NULL)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_valor numeric;
  v_base numeric;
  v_resto numeric;
  v_parte numeric;
  r record;
BEGIN
  SELECT t.valor INTO v_valor FROM kaldo_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_sequencial_titulo;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  SELECT SUM(COALESCE(nc.valor, 0)) INTO v_base
    FROM kaldo_mat.nota_entrada_custo nc WHERE nc.sequencial_nota_entrada = p_sequencial_nota;
  IF COALESCE(v_base, 0) = 0 THEN
    RETURN;
  END IF;
  DELETE FROM kaldo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo;
  v_valor := COALESCE(v_valor, 0);
  v_resto := v_valor;
  FOR r IN
    SELECT nc.codigo_empenho, nc.codigo_objeto_custo, COALESCE(nc.valor, 0) valor,
           row_number() OVER (ORDER BY nc.id_nota_entrada_custo) n, COUNT(*) OVER () total
      FROM kaldo_mat.nota_entrada_custo nc
     WHERE nc.sequencial_nota_entrada = p_sequencial_nota
     ORDER BY nc.id_nota_entrada_custo
  LOOP
    v_parte := CASE WHEN r.n = r.total THEN v_resto ELSE round(v_valor * r.valor / v_base, 2) END;
    v_resto := v_resto - v_parte;
    INSERT INTO kaldo_fin.custo_titulo_pagar
      (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor)
    VALUES (nextval('kaldo_fin.sq_custo_titulo_pagar'), p_sequencial_titulo, r.codigo_empenho, r.codigo_objeto_custo, v_parte);
  END LOOP;
END;
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_nota_entrada_custo.gera_custo_titulo_pagar(numeric, numeric, timestamp) TO kaldo_user;
