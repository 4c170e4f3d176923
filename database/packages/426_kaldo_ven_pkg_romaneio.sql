-- Freight of a load list spread over its orders.
CREATE SCHEMA IF NOT EXISTS kaldo_ven_pkg_romaneio;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_romaneio TO kaldo_user;

-- The gross weight of an order: each item's stored gross weight, or its
-- quantity to invoice plus the packaging (none for bone-in carcasses).
CREATE OR REPLACE FUNCTION kaldo_ven.peso_bruto_pedido(p_sequencial_pedido numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(sum(COALESCE(ip.quantidade_peso_bruto,
                      COALESCE(ip.quantidade_faturar, 0)
                      + CASE WHEN pr.tipo_classificacao = 'CCO' THEN 0
                             ELSE (COALESCE(pr.peso_embalagem_individual, 0) * COALESCE(pr.quantidade_embalagem, 0)
                                   + COALESCE(pr.peso_embalagem, 0) + COALESCE(pr.tara_producao, 0))
                                  * COALESCE(ip.quantidade_faturar, 0) END)), 0)
    FROM kaldo_ven.item_pedido ip
    JOIN kaldo_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
   WHERE ip.sequencial_pedido = p_sequencial_pedido
$$;
GRANT EXECUTE ON FUNCTION kaldo_ven.peso_bruto_pedido(numeric) TO kaldo_user;

-- Manual freight: sharing orders (RATEIO_FRETE 1, null 1) take the load
-- list's rate and pay rate x gross weight, the others pay nothing; the load
-- list's freight is the sum.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_romaneio.calcular_frete_manual(p_sequencial_romaneio numeric)
RETURNS void LANGUAGE plpgsql AS $$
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
END $$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_romaneio TO kaldo_user;

-- Automatic freight: the load list's total T by the price type of its
-- carrier's item for its delivery sector (F, C the rate; P rate x gross
-- weight; M rate x distance; FB rate + km bonus + weight bonus; K is refused),
-- plus toll, insurance, unloading and additional expenses. T is shared by
-- gross weight over the sharing orders (2 decimals, the remainder cent to the
-- heaviest order, then the lowest key); orders charging freight to the client
-- take their share as VALOR_FRETE too; the load list's freight is T.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_romaneio.calcular_frete_automatico(p_sequencial_romaneio numeric)
RETURNS void LANGUAGE plpgsql AS $$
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
END $$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_romaneio TO kaldo_user;
