CREATE SCHEMA kaldo_ven_pkg_tabela_preco;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_tabela_preco TO kaldo_user;

-- The table price of a product for a condition at quantity 0, as the release
-- screens compute it (band 1 of a quantity-priced table, the condition's
-- surcharge and discount rounded to its decimals); 0 when the product is not
-- on the table. Company, client, date, line and region take no part here.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_tabela_preco.preco_minimo(p_sequencial_tabela_preco numeric,
    p_sequencial_produto numeric, p_codigo_empresa numeric, p_codigo_cliente numeric,
    p_sequencial_condicao_pagamento numeric, p_data timestamp, p_sequencial_linha numeric,
    p_sequencial_regiao_venda numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE((
    SELECT x.preco
           + CASE WHEN COALESCE(tc.acrescimo, 0) = 0 THEN 0
                  ELSE round(x.preco * tc.acrescimo / 100, COALESCE(tc.precisao, 0)::integer) END
           - CASE WHEN COALESCE(tc.limite_desconto, 0) = 0 THEN 0
                  ELSE round(x.preco * tc.limite_desconto / 100, COALESCE(tc.precisao, 0)::integer) END
      FROM (SELECT v.sequencial_tabela_preco,
                   CASE WHEN COALESCE(v.variacao_unidade_vendida, 0) = 1
                        THEN CASE WHEN COALESCE(v.permite_desconto, 0) = 1
                                  THEN v.preco - v.preco * v.desconto / 100 ELSE v.preco END
                             + COALESCE(v.vlr_desconto_faixa, 0)
                        ELSE COALESCE(v.preco, 0) END preco
              FROM kaldo_ven.v_tabela_preco_variacao v
             WHERE v.sequencial_tabela_preco = p_sequencial_tabela_preco
               AND v.sequencial_produto = p_sequencial_produto) x
      LEFT JOIN kaldo_ven.tabela_preco_condicao tc
        ON tc.sequencial_tabela_preco = x.sequencial_tabela_preco
       AND tc.sequencial_condicao_pagamento = COALESCE(p_sequencial_condicao_pagamento, 0)), 0)
$function$;

-- The same with the representative, which does not change the result.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_tabela_preco.preco_minimo(p_sequencial_tabela_preco numeric,
    p_sequencial_produto numeric, p_codigo_empresa numeric, p_codigo_cliente numeric,
    p_sequencial_condicao_pagamento numeric, p_data timestamp, p_sequencial_linha numeric,
    p_sequencial_regiao_venda numeric, p_codigo_representante numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT kaldo_ven_pkg_tabela_preco.preco_minimo(p_sequencial_tabela_preco, p_sequencial_produto, p_codigo_empresa,
    p_codigo_cliente, p_sequencial_condicao_pagamento, p_data, p_sequencial_linha, p_sequencial_regiao_venda)
$function$;

-- The table price of a product at a quantity for a condition (the release
-- screens' table price): a quantity-priced table takes the band of the
-- quantity, every table the condition's surcharge and discount.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_tabela_preco.preco_tabela_quantidade(p_sequencial_tabela_preco numeric,
    p_sequencial_produto numeric, p_sequencial_condicao_pagamento numeric, p_unidade numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT x.preco
         + CASE WHEN COALESCE(tc.acrescimo, 0) = 0 THEN 0
                ELSE round(x.preco * tc.acrescimo / 100, COALESCE(tc.precisao, 0)::integer) END
         - CASE WHEN COALESCE(tc.limite_desconto, 0) = 0 THEN 0
                ELSE round(x.preco * tc.limite_desconto / 100, COALESCE(tc.precisao, 0)::integer) END
    FROM (SELECT v.sequencial_tabela_preco,
                 CASE WHEN COALESCE(v.variacao_unidade_vendida, 0) = 1 THEN
                        CASE WHEN COALESCE(v.permite_desconto, 0) = 1 THEN v.preco - v.preco * v.desconto / 100
                             ELSE v.preco END
                        + COALESCE(CASE WHEN p_unidade <= v.faixa1 OR v.faixa2 IS NULL THEN v.vlr_desconto_faixa
                                        WHEN p_unidade <= v.faixa2 OR v.faixa3 IS NULL THEN v.vlr_desconto_faixa2
                                        WHEN p_unidade <= v.faixa3 OR v.faixa4 IS NULL THEN v.vlr_desconto_faixa3
                                        WHEN p_unidade <= v.faixa4 OR v.faixa5 IS NULL THEN v.vlr_desconto_faixa4
                                        WHEN p_unidade <= v.faixa5 OR v.faixa6 IS NULL THEN v.vlr_desconto_faixa5
                                        ELSE v.vlr_desconto_faixa6 END, 0)
                      ELSE COALESCE(v.preco, 0) END preco
            FROM kaldo_ven.v_tabela_preco_variacao v
           WHERE v.sequencial_tabela_preco = p_sequencial_tabela_preco
             AND v.sequencial_produto = p_sequencial_produto) x
    LEFT JOIN kaldo_ven.tabela_preco_condicao tc
      ON tc.sequencial_tabela_preco = x.sequencial_tabela_preco
     AND tc.sequencial_condicao_pagamento = COALESCE(p_sequencial_condicao_pagamento, 0)
$function$;

-- The prices of a product on a table for an order item, one row. From the
-- product's ITEM_PRECO row of the table (for a "CO" table the row of the
-- condition, else the row without condition or of the lowest one): the
-- table, minimum, minimum table, maximum, promotional and agreed prices and
-- the negotiated minimum weight; a minimum not registered is the table
-- price for the condition (preco_minimo), and on a quantity-priced table the
-- minimum is the table price at the forecast quantity; a maximum not
-- registered is a bound no price reaches. The base table's
-- number, product and price when the table has a base; the released price of
-- the latest release covering the client, table, product, condition and
-- date, one bound to the item first; the campaign's price of the product.
-- Without a row of the product: one row of zeros, VENDA_LIBERADA 0.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_tabela_preco.ppl_tabela_preco(seq_tabela_preco numeric, seq_produto numeric,
    codigo_empresa numeric, codigo_cliente numeric, seq_condicao_pagamento numeric, data timestamp,
    sequencial_linha numeric, sequencial_regiao_venda numeric, codigo_representante numeric,
    seq_especie_cobranca numeric, id_secao_comercial numeric, peso numeric, quantidade_prevista numeric,
    sequencial_item_pedido numeric, id_campanha_fifo numeric)
 RETURNS TABLE (venda_liberada numeric, preco_minimo numeric, preco_tabela numeric, preco_minimo_tabela numeric,
    preco_maximo numeric, tabela_preco_base numeric, sequencial_produto_base numeric, numero_tabela_base numeric,
    preco_base numeric, preco_liberado numeric, preco_promocao numeric, preco_acordo numeric, preco_fifo numeric,
    peso_minimo_negociado numeric)
 LANGUAGE sql
 STABLE
AS $function$
  WITH t AS (SELECT tp.* FROM kaldo_ven.tabela_preco tp WHERE tp.sequencial_tabela_preco = $1),
  ip AS (SELECT i.* FROM kaldo_ven.item_preco i
          WHERE i.sequencial_tabela_preco = $1 AND i.sequencial_produto = $2
            AND ((SELECT t.tipo_preco FROM t) IS DISTINCT FROM 'CO' OR i.sequencial_condicao_pagamento = $5)
          ORDER BY COALESCE(i.sequencial_condicao_pagamento, 0) LIMIT 1),
  m AS (SELECT CASE WHEN COALESCE(t.variacao_unidade_vendida, 0) = 1
                    THEN COALESCE(kaldo_ven_pkg_tabela_preco.preco_tabela_quantidade($1, $2, $5, COALESCE($13, 0)), 0)
                    ELSE COALESCE(ip.preco_minimo, kaldo_ven_pkg_tabela_preco.preco_minimo($1, $2, $3, $4, $5, $6, $7, $8))
                    END minimo
          FROM ip LEFT JOIN t ON TRUE),
  linha AS (
  SELECT CAST(1 AS numeric),
         m.minimo,
         COALESCE(ip.preco_tabela, ip.preco, 0),
         COALESCE(ip.preco_minimo_tabela, m.minimo),
         COALESCE(ip.preco_maximo, 999999999.9999),
         COALESCE(t.sequencial_tabela_base, 0),
         b.sequencial_produto,
         tb.numero_tabela,
         b.preco,
         (SELECT l.preco_liberado FROM kaldo_ven.liberacao_preco l
           WHERE l.sequencial_tabela_preco = $1 AND l.sequencial_produto = $2 AND l.codigo_cliente = $4
             AND (l.sequencial_condicao_pagamento IS NULL OR l.sequencial_condicao_pagamento = $5)
             AND (l.sequencial_item_pedido IS NULL OR l.sequencial_item_pedido = $14)
             AND date_trunc('day', $6) BETWEEN date_trunc('day', l.data_vencimento)
                 AND date_trunc('day', COALESCE(l.data_vencimento_final, l.data_vencimento))
           ORDER BY (l.sequencial_item_pedido IS NOT NULL) DESC, l.id_liberacao_preco DESC LIMIT 1),
         COALESCE(ip.preco_promocao, 0),
         COALESCE(ip.preco_acordo, 0),
         COALESCE((SELECT c.preco FROM kaldo_ven.campanha_fifo_item c
                    WHERE c.id_campanha_fifo = $15 AND c.sequencial_produto = $2), 0),
         ip.peso_minimo_negociado
    FROM ip
    CROSS JOIN m
    LEFT JOIN t ON TRUE
    LEFT JOIN kaldo_ven.tabela_preco tb ON tb.sequencial_tabela_preco = t.sequencial_tabela_base
    LEFT JOIN LATERAL (SELECT i.sequencial_produto, COALESCE(i.preco_tabela, i.preco) preco FROM kaldo_ven.item_preco i
                        WHERE i.sequencial_tabela_preco = t.sequencial_tabela_base AND i.sequencial_produto = $2
                        ORDER BY COALESCE(i.sequencial_condicao_pagamento, 0) LIMIT 1) b ON TRUE)
  SELECT * FROM linha
  UNION ALL
  SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM linha)
$function$;

-- The table value of a product: the price of ppl_tabela_preco's table for
-- the condition (its minimum price).
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_tabela_preco.valor_unitario_tabela(p_sequencial_tabela_preco numeric,
    p_sequencial_produto numeric, p_sequencial_linha numeric, p_sequencial_condicao_pagamento numeric,
    p_codigo_cliente numeric, p_sequencial_regiao_venda numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT kaldo_ven_pkg_tabela_preco.preco_minimo(p_sequencial_tabela_preco, p_sequencial_produto, NULL, p_codigo_cliente,
    p_sequencial_condicao_pagamento, NULL, p_sequencial_linha, p_sequencial_regiao_venda)
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_tabela_preco TO kaldo_user;
