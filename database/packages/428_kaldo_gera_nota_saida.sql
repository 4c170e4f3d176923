-- Stand-ins the buyers' note generation calls: the taxes of one note (only
-- that the note exists: nothing read here depends on taxes), the undoing of
-- a load list's invoicing (the run's own stand-in undone: orders back to
-- 'A', their notes with items, documents and titles removed, pieces freed)
-- and the two counts of a load list. The note numbers of KALDO_MAT.
-- GERAR_NUMERO_NFE come from the per-company counter row, taken under its
-- row lock.

CREATE SCHEMA IF NOT EXISTS kaldo_ven_pkg_nota_saida;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_nota_saida TO kaldo_user;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_nota_saida.tributacao(p_sequencial_nota_saida numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota_saida) THEN
    RAISE EXCEPTION 'Nota % não encontrada.', p_sequencial_nota_saida;
  END IF;
END $$;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_nota_saida.desfazer_faturamento(p_sequencial_romaneio numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_notas numeric[];
BEGIN
  SELECT array_agg(n.sequencial_nota_saida) INTO v_notas
    FROM kaldo_mat.nota_saida n
    JOIN kaldo_ven.romaneio r ON r.sequencial_romaneio = n.sequencial_romaneio
   WHERE COALESCE(r.sequencial_romaneio_mestre, r.sequencial_romaneio) = p_sequencial_romaneio;
  IF v_notas IS NOT NULL THEN
    UPDATE kaldo_ven.item_pedido_lote SET distribuido = 0, id_item_saida_produto = NULL
     WHERE id_item_saida_produto IN (SELECT id_item_saida_produto FROM kaldo_ven.item_saida_produto
                                      WHERE sequencial_nota_saida = ANY (v_notas));
    DELETE FROM kaldo_ven.item_saida_produto WHERE sequencial_nota_saida = ANY (v_notas);
    DELETE FROM kaldo_mat.item_nota_saida WHERE sequencial_nota_saida = ANY (v_notas);
    DELETE FROM kaldo_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = ANY (v_notas);
    DELETE FROM kaldo_fin.titulo_receber WHERE sequencial_nota_saida = ANY (v_notas);
    DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_nota_saida = ANY (v_notas);
    DELETE FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal IN
      (SELECT id_nota_fiscal FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = ANY (v_notas));
    DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = ANY (v_notas);
  END IF;
  UPDATE kaldo_ven.pedido p SET situacao = 'A'
    FROM kaldo_ven.romaneio r
   WHERE r.sequencial_romaneio = p.sequencial_romaneio AND p.situacao = 'F'
     AND COALESCE(r.sequencial_romaneio_mestre, r.sequencial_romaneio) = p_sequencial_romaneio;
END $$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_nota_saida TO kaldo_user;

-- The load list's notes that are neither cancelled nor refused.
CREATE OR REPLACE FUNCTION kaldo_ven.quantidade_notas_romaneio(p_sequencial_romaneio numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT count(*)::numeric FROM kaldo_mat.nota_saida
   WHERE sequencial_romaneio = p_sequencial_romaneio AND COALESCE(situacao, ' ') NOT IN ('C', 'R')
$$;
CREATE OR REPLACE FUNCTION kaldo_ven.quantidade_pedidos_romaneio(p_sequencial_romaneio numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT count(*)::numeric FROM kaldo_ven.pedido WHERE sequencial_romaneio = p_sequencial_romaneio
$$;
GRANT EXECUTE ON FUNCTION kaldo_ven.quantidade_notas_romaneio(numeric),
                          kaldo_ven.quantidade_pedidos_romaneio(numeric) TO kaldo_user;
