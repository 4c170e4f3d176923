-- The boxes of an order item and the warehouse return file of a load list.

CREATE SCHEMA IF NOT EXISTS kaldo_ven_pkg_item_pedido_lote;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_item_pedido_lote TO kaldo_user;

-- The item's shipped figures from its boxes: one unit per box, the net weight
-- summed, and the gross weight with the packaging.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_item_pedido_lote.atualiza_item_pedido(p_sequencial_item_pedido numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE kaldo_ven.item_pedido i
     SET quantidade_expedido   = l.caixas,
         quantidade_peso       = l.peso,
         quantidade_peso_bruto = l.peso_bruto
    FROM (SELECT count(*) caixas,
                 COALESCE(sum(COALESCE(peso, 0)), 0) peso,
                 COALESCE(sum(COALESCE(peso, 0) + COALESCE(peso_embalagem, 0)), 0) peso_bruto
            FROM kaldo_ven.item_pedido_lote
           WHERE sequencial_item_pedido = p_sequencial_item_pedido) l
   WHERE i.sequencial_item_pedido = p_sequencial_item_pedido;
END $$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_item_pedido_lote TO kaldo_user;

CREATE SCHEMA IF NOT EXISTS kaldo_ven_pkg_romaneio;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_romaneio TO kaldo_user;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_romaneio.registra_divergencia(
  p_sequencial_romaneio numeric, p_tipo varchar, p_linha numeric, p_sequencial_pedido numeric,
  p_codigo_produto varchar, p_descricao varchar)
RETURNS void LANGUAGE sql AS $$
  INSERT INTO kaldo_ven.romaneio_divergencia
         (id_romaneio_divergencia, sequencial_romaneio, tipo, linha, sequencial_pedido, codigo_produto, descricao)
  VALUES (nextval('kaldo_ven.sq_romaneio_divergencia'), p_sequencial_romaneio, p_tipo, p_linha,
          p_sequencial_pedido, p_codigo_produto, substr(p_descricao, 1, 400));
$$;

-- One line of a return file (p_valida_totais 0) or the totals of one product
-- of one order (p_valida_totais 1). A line whose order is not on the load list,
-- whose product is not on that order or whose length is not the layout's is a
-- mandatory divergence ('O'); totals whose quantity or weight differ from what
-- the order item shipped are a notice ('A').
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_romaneio.valida_arquivo_remessa(
  p_sequencial_romaneio numeric, p_sequencial_pedido numeric, p_quantidade_caracteres numeric,
  p_codigo_produto varchar, p_quantidade numeric, p_peso numeric, p_codigo_barras varchar, p_linha varchar,
  p_quantidade_expedido numeric, p_quantidade_peso numeric, p_quantidade_nota numeric, p_peso_nota numeric,
  p_valida_totais numeric, p_valida_total_geral numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_linha      numeric := CASE WHEN p_linha ~ '^\s*[0-9]+\s*$' THEN trim(p_linha)::numeric END;
  v_tamanho    numeric;
  v_quantidade numeric;
  v_peso       numeric;
  v_achou      boolean;
BEGIN
  IF COALESCE(p_valida_totais, 0) = 0 THEN
    SELECT sum(c.tamanho) INTO v_tamanho
      FROM kaldo_ven.romaneio r
      JOIN kaldo_ven.armazem_exportacao a ON a.id_armazem_exportacao = r.id_armazem_exportacao
      JOIN kaldo_ven.layout_imp_registro g ON g.id_layout_integracao = a.id_layout_integracao_ret_fat
      JOIN kaldo_ven.layout_imp_campo c ON c.id_layout_imp_registro = g.id_layout_imp_registro
     WHERE r.sequencial_romaneio = p_sequencial_romaneio;
    IF v_tamanho IS NOT NULL AND p_quantidade_caracteres IS DISTINCT FROM v_tamanho THEN
      PERFORM kaldo_ven_pkg_romaneio.registra_divergencia(p_sequencial_romaneio, 'O', v_linha, p_sequencial_pedido,
        p_codigo_produto, concat('Linha ', p_linha, ': tamanho ', p_quantidade_caracteres, ' difere do layout (',
        v_tamanho, ').'));
    END IF;
    IF NOT EXISTS (SELECT 1 FROM kaldo_ven.pedido p
                    WHERE p.sequencial_pedido = p_sequencial_pedido
                      AND p.sequencial_romaneio = p_sequencial_romaneio) THEN
      PERFORM kaldo_ven_pkg_romaneio.registra_divergencia(p_sequencial_romaneio, 'O', v_linha, p_sequencial_pedido,
        p_codigo_produto, concat('Linha ', p_linha, ': pedido ', p_sequencial_pedido, ' não pertence ao romaneio.'));
    ELSIF NOT EXISTS (SELECT 1 FROM kaldo_ven.item_pedido i
                        JOIN kaldo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
                       WHERE i.sequencial_pedido = p_sequencial_pedido
                         AND pr.codigo_produto = p_codigo_produto) THEN
      PERFORM kaldo_ven_pkg_romaneio.registra_divergencia(p_sequencial_romaneio, 'O', v_linha, p_sequencial_pedido,
        p_codigo_produto, concat('Linha ', p_linha, ': produto ', p_codigo_produto, ' não pertence ao pedido ',
        p_sequencial_pedido, '.'));
    END IF;
    RETURN;
  END IF;

  SELECT true, sum(COALESCE(i.quantidade_expedido, 0)), sum(COALESCE(i.quantidade_peso, 0))
    INTO v_achou, v_quantidade, v_peso
    FROM kaldo_ven.item_pedido i
    JOIN kaldo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
    JOIN kaldo_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
   WHERE i.sequencial_pedido = p_sequencial_pedido
     AND p.sequencial_romaneio = p_sequencial_romaneio
     AND pr.codigo_produto = p_codigo_produto
   GROUP BY i.sequencial_pedido;
  IF v_achou AND (v_quantidade IS DISTINCT FROM p_quantidade_expedido OR v_peso IS DISTINCT FROM p_quantidade_peso) THEN
    PERFORM kaldo_ven_pkg_romaneio.registra_divergencia(p_sequencial_romaneio, 'A', NULL, p_sequencial_pedido,
      p_codigo_produto, concat('Pedido ', p_sequencial_pedido, ', produto ', p_codigo_produto, ': arquivo ',
      p_quantidade_expedido, ' un / ', p_quantidade_peso, ' kg; expedido ', v_quantidade, ' un / ', v_peso, ' kg.'));
  END IF;
END $$;

-- The staged lines become boxes of their items (the lowest item of the
-- product on the order), marked as imported; the bar code is the lot code.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_romaneio.importacao_remessa(p_sequencial_romaneio numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO kaldo_ven.item_pedido_lote
         (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, id_lote, peso, quantidade,
          data_movimentacao, importado_remessa)
  SELECT nextval('kaldo_ven.sq_item_pedido_lote'), i.sequencial_item_pedido, i.sequencial_produto,
         t.codigo_barras, t.peso, t.quantidade, LOCALTIMESTAMP(0), 1
    FROM kaldo_ven.temp_remessa_armazenagem t
    JOIN kaldo_ven.pedido p ON p.sequencial_pedido = t.sequencial_pedido
                           AND p.sequencial_romaneio = p_sequencial_romaneio
    JOIN LATERAL (SELECT i.sequencial_item_pedido, i.sequencial_produto
                    FROM kaldo_ven.item_pedido i
                    JOIN kaldo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
                   WHERE i.sequencial_pedido = t.sequencial_pedido
                     AND pr.codigo_produto = t.codigo_produto
                   ORDER BY i.sequencial_item_pedido
                   LIMIT 1) i ON true;
END $$;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_romaneio.desfazer_importacao_remessa(p_sequencial_romaneio numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM kaldo_ven.item_pedido_lote l
   WHERE l.importado_remessa = 1
     AND l.sequencial_item_pedido IN (SELECT i.sequencial_item_pedido
                                        FROM kaldo_ven.item_pedido i
                                        JOIN kaldo_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
                                       WHERE p.sequencial_romaneio = p_sequencial_romaneio);
  DELETE FROM kaldo_ven.romaneio_divergencia WHERE sequencial_romaneio = p_sequencial_romaneio;
  UPDATE kaldo_ven.romaneio SET arquivo_importado = NULL WHERE sequencial_romaneio = p_sequencial_romaneio;
END $$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_romaneio TO kaldo_user;
