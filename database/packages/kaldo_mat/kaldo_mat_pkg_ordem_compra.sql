-- KALDO_MAT.PKG_ORDEM_COMPRA: purchase orders.
CREATE SCHEMA kaldo_mat_pkg_ordem_compra;
GRANT USAGE ON SCHEMA kaldo_mat_pkg_ordem_compra TO kaldo_user;

-- The order's payment forms, their descriptions joined by ", " in the order
-- of their keys; NULL for an order without any.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_ordem_compra.concatena_forma_pagamento(p_numero numeric, p_ano numeric)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT string_agg(f.descricao, ', ' ORDER BY f.id_forma_pagamento)
    FROM kaldo_mat.ordem_compra_forma_pagamento o
    JOIN kaldo_mat.forma_pagamento f ON f.id_forma_pagamento = o.id_forma_pagamento
   WHERE o.numero_ordem_compra = p_numero AND o.ano_ordem_compra = p_ano
$function$;
GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_ordem_compra.concatena_forma_pagamento(numeric, numeric) TO kaldo_user;
