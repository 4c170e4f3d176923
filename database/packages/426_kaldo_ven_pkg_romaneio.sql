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
