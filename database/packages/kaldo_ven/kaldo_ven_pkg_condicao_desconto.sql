CREATE SCHEMA kaldo_ven_pkg_condicao_desconto;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_condicao_desconto TO kaldo_user;

-- Our name: the first discount condition that matches the order (a null
-- matches any), in the order of the order screen's discount conditions.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_condicao_desconto.condicao(p_empresa numeric, p_representante numeric,
    p_cliente numeric, p_especie numeric, p_condicao numeric)
 RETURNS kaldo_ven.condicao_desconto
 LANGUAGE sql
 STABLE
AS $function$
  SELECT d.*
    FROM kaldo_ven.condicao_desconto d
   WHERE (d.codigo_empresa IS NULL OR d.codigo_empresa = p_empresa)
     AND (d.codigo_representante IS NULL OR d.codigo_representante = p_representante)
     AND (d.codigo_cliente IS NULL OR d.codigo_cliente = p_cliente)
     AND (d.sequencial_especie_cobranca IS NULL OR d.sequencial_especie_cobranca = p_especie)
     AND (d.sequencial_condicao_pagamento IS NULL OR d.sequencial_condicao_pagamento = p_condicao)
   ORDER BY d.codigo_empresa DESC, d.codigo_cliente DESC, d.codigo_representante DESC,
            d.sequencial_especie_cobranca DESC, d.sequencial_condicao_pagamento DESC, d.id_condicao_desconto
   LIMIT 1
$function$;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_condicao_desconto.desconto_promocional(p_empresa numeric, p_representante numeric,
    p_cliente numeric, p_especie numeric, p_condicao numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE((SELECT (kaldo_ven_pkg_condicao_desconto.condicao(p_empresa, p_representante, p_cliente, p_especie,
                                                                     p_condicao)).desconto_promocional), 0)
$function$;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_condicao_desconto.desconto_especial(p_empresa numeric, p_representante numeric,
    p_cliente numeric, p_especie numeric, p_condicao numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE((SELECT (kaldo_ven_pkg_condicao_desconto.condicao(p_empresa, p_representante, p_cliente, p_especie,
                                                                     p_condicao)).desconto_especial), 0)
$function$;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_condicao_desconto.desconto_financeiro(p_empresa numeric, p_representante numeric,
    p_cliente numeric, p_especie numeric, p_condicao numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE((SELECT (kaldo_ven_pkg_condicao_desconto.condicao(p_empresa, p_representante, p_cliente, p_especie,
                                                                     p_condicao)).desconto_financeiro), 0)
$function$;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_condicao_desconto.desconto_promocional_ate(p_empresa numeric, p_representante numeric,
    p_cliente numeric, p_especie numeric, p_condicao numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE((SELECT (kaldo_ven_pkg_condicao_desconto.condicao(p_empresa, p_representante, p_cliente, p_especie,
                                                                     p_condicao)).desconto_promocional_ate), 0)
$function$;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_condicao_desconto.desconto_especial_ate(p_empresa numeric, p_representante numeric,
    p_cliente numeric, p_especie numeric, p_condicao numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE((SELECT (kaldo_ven_pkg_condicao_desconto.condicao(p_empresa, p_representante, p_cliente, p_especie,
                                                                     p_condicao)).desconto_especial_ate), 0)
$function$;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_condicao_desconto.desconto_financeiro_ate(p_empresa numeric, p_representante numeric,
    p_cliente numeric, p_especie numeric, p_condicao numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE((SELECT (kaldo_ven_pkg_condicao_desconto.condicao(p_empresa, p_representante, p_cliente, p_especie,
                                                                     p_condicao)).desconto_financeiro_ate), 0)
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_condicao_desconto TO kaldo_user;
