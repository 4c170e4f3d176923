CREATE SCHEMA kaldo_ven_pkg_romaneio;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_romaneio TO kaldo_user;

-- Automatic freight: the load list's total T by the price type of its
-- carrier's item for its delivery sector (F, C the rate; P rate x gross
-- weight; M rate x distance; FB rate + km bonus + weight bonus; K is refused),
-- plus toll, insurance, unloading and additional expenses. T is shared by
-- gross weight over the sharing orders (2 decimals, the remainder cent to the
-- heaviest order, then the lowest key); orders charging freight to the client
-- take their share as VALOR_FRETE too; the load list's freight is T.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_romaneio.calcular_frete_automatico(p_sequencial_romaneio numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  r        record;
  v_tipo   varchar;
  v_item   numeric;
  v_km     numeric;
  v_peso   numeric;
  v_taxa   numeric;
  v_total  numeric;
  v_bonus  numeric := 0;
  v_faixa  record;
  v_maximo numeric;
BEGIN
  SELECT * INTO r FROM kaldo_ven.romaneio WHERE sequencial_romaneio = p_sequencial_romaneio;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Romaneio % não encontrado', p_sequencial_romaneio;
  END IF;
  SELECT pi.tipo_valor, pi.id_preco_frete_destino_item INTO v_tipo, v_item
    FROM kaldo_ven.transportadora_frete_venda tf
    JOIN kaldo_ven.calculo_frete cf ON cf.id_calculo_frete = tf.id_calculo_frete
    JOIN kaldo_ven.preco_frete_destino_item pi ON pi.id_preco_frete_destino = cf.id_preco_frete_destino
   WHERE tf.codigo_empresa = r.codigo_empresa AND tf.sequencial_transportadora = r.sequencial_transportadora
     AND pi.id_setor_entrega = r.id_setor_entrega
   ORDER BY pi.id_preco_frete_destino_item
   LIMIT 1;
  v_tipo := COALESCE(v_tipo, 'P');
  IF v_tipo = 'K' THEN
    RAISE EXCEPTION 'Tabela de frete por faixa de peso: calcule no fechamento de frete de venda';
  END IF;
  SELECT COALESCE(s.distancia_km, 0) INTO v_km FROM kaldo_ven.setor_entrega s
   WHERE s.id_setor_entrega = r.id_setor_entrega;
  v_km := COALESCE(v_km, 0);
  SELECT COALESCE(sum(kaldo_ven.peso_bruto_pedido(p.sequencial_pedido)), 0) INTO v_peso
    FROM kaldo_ven.pedido p WHERE p.sequencial_romaneio = p_sequencial_romaneio;
  v_taxa := COALESCE(r.valor_frete_tabela, 0);
  IF v_tipo = 'FB' THEN
    SELECT fk.* INTO v_faixa FROM kaldo_ven.preco_frete_faixa_km fk
     WHERE fk.id_preco_frete_destino_item = v_item AND v_km BETWEEN fk.faixa_km_inicial AND fk.faixa_km_final
     ORDER BY fk.id_preco_frete_faixa_km LIMIT 1;
    IF FOUND THEN
      SELECT pf.peso_maximo INTO v_maximo FROM kaldo_ven.preco_frete_destino_frota pf
        JOIN kaldo_fro.equipamento eq ON eq.codigo_tipo = pf.id_tipo_frota
       WHERE pf.id_preco_frete_destino_item = v_item AND eq.codigo_equipamento = r.codigo_veiculo
       ORDER BY pf.id_preco_frete_destino_frota LIMIT 1;
      IF v_faixa.faixa_km_inicial < v_km THEN
        v_bonus := v_bonus + COALESCE(v_faixa.valor_bonus_km, 0) * (v_km - v_faixa.faixa_km_inicial);
      END IF;
      IF COALESCE(v_maximo, 0) > 0 AND v_maximo < v_peso THEN
        v_bonus := v_bonus + COALESCE(v_faixa.valor_bonus_km_peso, 0) * (v_km - v_faixa.faixa_km_inicial);
      END IF;
    END IF;
  END IF;
  v_total := CASE v_tipo WHEN 'P' THEN v_taxa * v_peso
                         WHEN 'M' THEN v_taxa * v_km
                         WHEN 'FB' THEN v_taxa + v_bonus
                         ELSE v_taxa END
             + COALESCE(r.valor_pedagio, 0) + COALESCE(r.valor_seguro, 0) + COALESCE(r.valor_descarga, 0)
             + COALESCE(r.despesa_adicional_frete, 0);
  v_total := round(v_total, 2);

  -- Shares by weight, the cents left over to the heaviest order.
  WITH base AS (
    SELECT p.sequencial_pedido, kaldo_ven.peso_bruto_pedido(p.sequencial_pedido) peso
      FROM kaldo_ven.pedido p
     WHERE p.sequencial_romaneio = p_sequencial_romaneio AND COALESCE(p.rateio_frete, 1) = 1),
  partes AS (
    SELECT b.sequencial_pedido,
           CASE WHEN sum(b.peso) OVER () > 0 THEN round(v_total * b.peso / sum(b.peso) OVER (), 2) ELSE 0 END parte,
           row_number() OVER (ORDER BY b.peso DESC, b.sequencial_pedido) ordem
      FROM base b),
  rateio AS (
    SELECT x.sequencial_pedido,
           x.parte + CASE WHEN x.ordem = 1 THEN v_total - sum(x.parte) OVER () ELSE 0 END parte
      FROM partes x)
  UPDATE kaldo_ven.pedido p
     SET valor_frete_pagar = COALESCE((SELECT x.parte FROM rateio x WHERE x.sequencial_pedido = p.sequencial_pedido), 0),
         valor_frete = CASE WHEN COALESCE(p.cobrar_frete_venda, 0) = 1
                            THEN COALESCE((SELECT x.parte FROM rateio x WHERE x.sequencial_pedido = p.sequencial_pedido), 0)
                            ELSE p.valor_frete END
   WHERE p.sequencial_romaneio = p_sequencial_romaneio;
  UPDATE kaldo_ven.romaneio SET valor_frete = v_total WHERE sequencial_romaneio = p_sequencial_romaneio;
END $function$;

-- Manual freight: sharing orders (RATEIO_FRETE 1, null 1) take the load
-- list's rate and pay rate x gross weight, the others pay nothing; the load
-- list's freight is the sum.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_romaneio.calcular_frete_manual(p_sequencial_romaneio numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_taxa numeric;
BEGIN
  SELECT COALESCE(r.valor_frete_tabela, 0) INTO v_taxa
    FROM kaldo_ven.romaneio r WHERE r.sequencial_romaneio = p_sequencial_romaneio;
  UPDATE kaldo_ven.pedido p
     SET valor_frete = CASE WHEN COALESCE(p.rateio_frete, 1) = 1 THEN v_taxa ELSE p.valor_frete END,
         valor_frete_pagar = CASE WHEN COALESCE(p.rateio_frete, 1) = 1
                                  THEN round(v_taxa * kaldo_ven.peso_bruto_pedido(p.sequencial_pedido), 2)
                                  ELSE 0 END
   WHERE p.sequencial_romaneio = p_sequencial_romaneio;
  UPDATE kaldo_ven.romaneio r
     SET valor_frete = (SELECT COALESCE(sum(p.valor_frete_pagar), 0) FROM kaldo_ven.pedido p
                         WHERE p.sequencial_romaneio = p_sequencial_romaneio)
   WHERE r.sequencial_romaneio = p_sequencial_romaneio;
END $function$;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_romaneio.desfazer_importacao_remessa(p_sequencial_romaneio numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  DELETE FROM kaldo_ven.item_pedido_lote l
   WHERE l.importado_remessa = 1
     AND l.sequencial_item_pedido IN (SELECT i.sequencial_item_pedido
                                        FROM kaldo_ven.item_pedido i
                                        JOIN kaldo_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
                                       WHERE p.sequencial_romaneio = p_sequencial_romaneio);
  DELETE FROM kaldo_ven.romaneio_divergencia WHERE sequencial_romaneio = p_sequencial_romaneio;
  UPDATE kaldo_ven.romaneio SET arquivo_importado = NULL WHERE sequencial_romaneio = p_sequencial_romaneio;
END $function$;

-- The staged lines become boxes of their items (the lowest item of the
-- product on the order), marked as imported; the bar code is the lot code.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_romaneio.importacao_remessa(p_sequencial_romaneio numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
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
END $function$;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_romaneio.registra_divergencia(p_sequencial_romaneio numeric, p_tipo character varying, p_linha numeric, p_sequencial_pedido numeric, p_codigo_produto character varying, p_descricao character varying)
 RETURNS void
 LANGUAGE sql
AS $function$
  INSERT INTO kaldo_ven.romaneio_divergencia
         (id_romaneio_divergencia, sequencial_romaneio, tipo, linha, sequencial_pedido, codigo_produto, descricao)
  VALUES (nextval('kaldo_ven.sq_romaneio_divergencia'), p_sequencial_romaneio, p_tipo, p_linha,
          p_sequencial_pedido, p_codigo_produto, substr(p_descricao, 1, 400));
$function$;

-- One line of a return file (p_valida_totais 0) or the totals of one product
-- of one order (p_valida_totais 1). A line whose order is not on the load list,
-- whose product is not on that order or whose length is not the layout's is a
-- mandatory divergence ('O'); totals whose quantity or weight differ from what
-- the order item shipped are a notice ('A').
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_romaneio.valida_arquivo_remessa(p_sequencial_romaneio numeric, p_sequencial_pedido numeric, p_quantidade_caracteres numeric, p_codigo_produto character varying, p_quantidade numeric, p_peso numeric, p_codigo_barras character varying, p_linha character varying, p_quantidade_expedido numeric, p_quantidade_peso numeric, p_quantidade_nota numeric, p_peso_nota numeric, p_valida_totais numeric, p_valida_total_geral numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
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
END $function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_romaneio TO kaldo_user;
