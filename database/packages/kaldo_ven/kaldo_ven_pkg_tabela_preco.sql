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

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_tabela_preco TO kaldo_user;
