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
