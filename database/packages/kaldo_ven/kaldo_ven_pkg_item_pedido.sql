CREATE SCHEMA kaldo_ven_pkg_item_pedido;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_item_pedido TO kaldo_user;

-- The number of the order's items priced below their minimum without a price
-- release of client, table, product and company covering the issue date. The
-- other arguments are the original's and are not needed here.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_item_pedido.aguardando_liberacao_preco(
    p_pedido numeric, p_tabela numeric, p_empresa numeric, p_cliente numeric, p_condicao numeric,
    p_emissao timestamp, p_regiao numeric, p_agente numeric, p_especie numeric, p_secao numeric,
    p_quantidade_prevista numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT count(*)::numeric
    FROM kaldo_ven.item_pedido it
   WHERE it.sequencial_pedido = p_pedido
     AND COALESCE(it.valor_unitario, 0) < it.valor_unitario_minimo
     AND NOT EXISTS (SELECT 1 FROM kaldo_ven.liberacao_preco lp
                      WHERE lp.codigo_cliente = p_cliente AND lp.sequencial_tabela_preco = p_tabela
                        AND lp.sequencial_produto = it.sequencial_produto AND lp.codigo_empresa = p_empresa
                        AND date_trunc('day', p_emissao) BETWEEN lp.data_vencimento
                            AND COALESCE(lp.data_vencimento_final, lp.data_vencimento))
$function$;
GRANT EXECUTE ON FUNCTION kaldo_ven_pkg_item_pedido.aguardando_liberacao_preco(numeric, numeric, numeric, numeric, numeric, timestamp, numeric, numeric, numeric, numeric, numeric) TO kaldo_user;

-- The mean weight of the product's boxes available at the date in the
-- company's warehouse (0: any of its warehouses), 0 without any.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_item_pedido.peso_medio(
    p_produto numeric, p_empresa numeric, p_data timestamp, p_almoxarifado numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(avg(l.peso), 0)
    FROM kaldo_pcp.lote_entrada l
    JOIN kaldo_mat.almoxarifado a ON a.codigo_almoxarifado = l.codigo_almoxarifado AND a.codigo_empresa = p_empresa
   WHERE l.sequencial_produto = p_produto
     AND (COALESCE(p_almoxarifado, 0) = 0 OR l.codigo_almoxarifado = p_almoxarifado)
     AND l.id_item_pedido_lote IS NULL
     AND COALESCE(l.cancelado, 0) <> 1
     AND date_trunc('day', l.data_producao) <= date_trunc('day', p_data)
$function$;
GRANT EXECUTE ON FUNCTION kaldo_ven_pkg_item_pedido.peso_medio(numeric, numeric, timestamp, numeric) TO kaldo_user;
