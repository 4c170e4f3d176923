-- KALDO_MAT.PKG_ORDEM_COMPRA: purchase-order routines the incoming screens call.
CREATE SCHEMA kaldo_mat_pkg_ordem_compra;
GRANT USAGE ON SCHEMA kaldo_mat_pkg_ordem_compra TO kaldo_user;

-- The payment conditions the order's supplier quoted in the quotations of the
-- order's purchase process, joined by " / " (a rule of ours: this database
-- keeps an order's forms of payment only in those quotations); NULL without any.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_ordem_compra.concatena_forma_pagamento(p_numero_ordem_compra numeric,
                                                                                 p_ano_ordem_compra numeric)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT string_agg(DISTINCT cp.descricao, ' / ')
    FROM kaldo_mat.ordem_compra o
    JOIN kaldo_mat.cotacao_compra c ON c.ano_processo = o.ano_processo AND c.numero_processo = o.numero_processo
    JOIN kaldo_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra = c.id_cotacao_compra
                                               AND cf.codigo_fornecedor = o.codigo_fornecedor
    JOIN kaldo_mat.condicao_pagamento_compra cp ON cp.id_condicao_pagamento_compra = cf.id_condicao_pagamento_compra
   WHERE o.numero_ordem_compra = p_numero_ordem_compra AND o.ano_ordem_compra = p_ano_ordem_compra
$function$;
GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_ordem_compra.concatena_forma_pagamento(numeric, numeric) TO kaldo_user;
