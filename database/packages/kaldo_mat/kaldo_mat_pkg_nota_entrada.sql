CREATE SCHEMA kaldo_mat_pkg_nota_entrada;
GRANT USAGE ON SCHEMA kaldo_mat_pkg_nota_entrada TO kaldo_user;

-- The substitute-taxpayer registration of an incoming customer return (by its
-- NF-e record): the returning customer's state registration when the note
-- carries ICMS substitution; null otherwise.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_entrada.busca_inscricao(p_id_nota_fiscal numeric)
 RETURNS text
 LANGUAGE sql
 STABLE
AS $function$
  SELECT max(c.inscricao_estadual)
    FROM kaldo_mat.nota_entrada ne
    JOIN kaldo_fin.cliente c ON c.codigo_cliente = ne.codigo_cliente
   WHERE ne.id_nota_fiscal = p_id_nota_fiscal
     AND COALESCE(kaldo_fis.valor_icms_substituicao_entr(ne.sequencial_nota_entrada), 0) > 0
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_nota_entrada.busca_inscricao(numeric) TO kaldo_user;

-- Note-supply mode of the session: 1 while the incoming-invoice list exists,
-- 0 when it goes, kept as the session setting kaldo.nota_suprimento.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_entrada.set_nota_suprimento(p_valor numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  SELECT set_config('kaldo.nota_suprimento', COALESCE(p_valor, 0)::text, false);
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_nota_entrada.set_nota_suprimento(numeric) TO kaldo_user;

-- Which notes an incoming note relates: 1 incoming notes, 2 outgoing notes
-- (when it has no incoming one), 0 neither.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_entrada.verificanotareferenciada(p_sequencial_nota numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE
           WHEN EXISTS (SELECT 1 FROM kaldo_mat.nota_entrada_documentos d
                         WHERE d.sequencial_nota_entrada = p_sequencial_nota AND d.nota_entrada_relacionada IS NOT NULL) THEN 1
           WHEN EXISTS (SELECT 1 FROM kaldo_mat.nota_entrada_documentos d
                         WHERE d.sequencial_nota_entrada = p_sequencial_nota AND d.nota_saida_relacionada IS NOT NULL) THEN 2
           ELSE 0
         END::numeric
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_nota_entrada.verificanotareferenciada(numeric) TO kaldo_user;

-- The validation of an incoming note: its unresolved divergences are written
-- again from these checks (resolved rows stay): "O" when the items' total
-- differs from products plus services by more than 0.01; "A" when the
-- category requires payable titles and the note has none.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_entrada.validar_nota(p_sequencial_nota numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_itens numeric;
  v_nota numeric;
  v_obriga numeric;
BEGIN
  DELETE FROM kaldo_mat.nota_entrada_divergencia
   WHERE sequencial_nota_entrada = p_sequencial_nota AND situacao IS DISTINCT FROM 'R';
  SELECT COALESCE(ne.total_produtos, 0) + COALESCE(ne.valor_servico, 0), COALESCE(c.obrigatorio_titulo_pagar, 0)
    INTO v_nota, v_obriga
    FROM kaldo_mat.nota_entrada ne
    LEFT JOIN kaldo_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = ne.sequencial_categoria_entrada
   WHERE ne.sequencial_nota_entrada = p_sequencial_nota;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  SELECT COALESCE(sum(valor_total), 0) INTO v_itens
    FROM kaldo_mat.item_entrada WHERE sequencial_nota_entrada = p_sequencial_nota;
  IF abs(v_itens - v_nota) > 0.01 THEN
    INSERT INTO kaldo_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo,
                tipo_divergencia, situacao, descricao, valor_a, valor_b)
    VALUES (nextval('kaldo_mat.sq_nota_entrada_divergencia'), p_sequencial_nota, 'O', 'VT', 'P',
            'Valor total dos itens difere do valor dos produtos e serviços da nota', v_itens, v_nota);
  END IF;
  IF v_obriga = 1 AND NOT EXISTS (SELECT 1 FROM kaldo_fin.titulo_pagar t WHERE t.sequencial_nota_entrada = p_sequencial_nota) THEN
    INSERT INTO kaldo_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo,
                tipo_divergencia, situacao, descricao, valor_a, valor_b)
    VALUES (nextval('kaldo_mat.sq_nota_entrada_divergencia'), p_sequencial_nota, 'A', 'TP', 'P',
            'Categoria exige títulos a pagar e a nota não possui nenhum', 0, NULL);
  END IF;
END
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_nota_entrada.validar_nota(numeric) TO kaldo_user;

-- ATUALIZAORDEMCOMPRA (a rule of ours): the quantities of the note's items are
-- received on the items of the same material of the orders the note delivered,
-- lowest item first, each up to what it still has open; an order with nothing
-- left open is settled (DATA_BAIXA) on the note's entry date.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_entrada.atualizaordemcompra(p_sequencial_nota_entrada numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  r record;
  c record;
  v_resto numeric;
  v_parte numeric;
BEGIN
  FOR r IN SELECT i.codigo_material, SUM(COALESCE(i.quantidade, 0)) quantidade
             FROM kaldo_mat.item_entrada i
            WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
            GROUP BY i.codigo_material LOOP
    v_resto := r.quantidade;
    FOR c IN SELECT ic.id_item_compra, COALESCE(ic.quantidade, 0) - COALESCE(ic.quantidade_recebida, 0) aberto
               FROM kaldo_mat.item_compra ic
               JOIN kaldo_mat.ordem_compra_entregue oe ON oe.ano_ordem_compra = ic.ano_ordem_compra
                                                      AND oe.numero_ordem_compra = ic.numero_ordem_compra
              WHERE oe.sequencial_nota_entrada = p_sequencial_nota_entrada
                AND ic.codigo_material = r.codigo_material
              ORDER BY ic.id_item_compra LOOP
      EXIT WHEN v_resto <= 0;
      CONTINUE WHEN c.aberto <= 0;
      v_parte := LEAST(v_resto, c.aberto);
      UPDATE kaldo_mat.item_compra SET quantidade_recebida = COALESCE(quantidade_recebida, 0) + v_parte
       WHERE id_item_compra = c.id_item_compra;
      v_resto := v_resto - v_parte;
    END LOOP;
  END LOOP;
  UPDATE kaldo_mat.ordem_compra o
     SET data_baixa = (SELECT n.data_entrada FROM kaldo_mat.nota_entrada n
                        WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada)
   WHERE (o.ano_ordem_compra, o.numero_ordem_compra) IN
         (SELECT oe.ano_ordem_compra, oe.numero_ordem_compra FROM kaldo_mat.ordem_compra_entregue oe
           WHERE oe.sequencial_nota_entrada = p_sequencial_nota_entrada)
     AND o.data_baixa IS NULL
     AND NOT EXISTS (SELECT 1 FROM kaldo_mat.item_compra ic
                      WHERE ic.ano_ordem_compra = o.ano_ordem_compra AND ic.numero_ordem_compra = o.numero_ordem_compra
                        AND COALESCE(ic.quantidade_recebida, 0) < COALESCE(ic.quantidade, 0));
END $function$;
GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_nota_entrada.atualizaordemcompra(numeric) TO kaldo_user;

-- The block of the XML import's order statement (a rule of ours as one routine):
-- the note delivers the order; the orders are settled at once unless the
-- configuration moved their settlement to the closing from a date on or before
-- the entry.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_entrada.insere_ordem_compra_entregue(
  p_sequencial_nota_entrada numeric, p_ano_ordem_compra numeric, p_numero_ordem_compra numeric, p_data_entrada timestamp)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_inicio timestamp;
BEGIN
  INSERT INTO kaldo_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
  VALUES (p_sequencial_nota_entrada, p_ano_ordem_compra, p_numero_ordem_compra);
  SELECT c.inicio_baixa_oc_fechamento INTO v_inicio FROM kaldo.config_kaldo c LIMIT 1;
  IF v_inicio IS NULL OR p_data_entrada < v_inicio THEN
    PERFORM kaldo_mat_pkg_nota_entrada.atualizaordemcompra(p_sequencial_nota_entrada);
  END IF;
END $function$;
GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_nota_entrada.insere_ordem_compra_entregue(numeric, numeric, numeric, timestamp)
  TO kaldo_user;
