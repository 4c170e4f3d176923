CREATE SCHEMA kaldo_fin_pkg_cliente;
GRANT USAGE ON SCHEMA kaldo_fin_pkg_cliente TO kaldo_user;

-- The client's credit limit.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_cliente.limite_credito(p_codigo_cliente numeric, p_x numeric, p_y numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE((SELECT c.limite_credito FROM kaldo_fin.cliente c WHERE c.codigo_cliente = p_codigo_cliente), 0)
$function$;

-- The value of the client's approved orders not yet invoiced.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_cliente.pedidos_pendentes(p_codigo_cliente numeric, p_x numeric, p_y numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(sum(round(COALESCE(ip.quantidade_faturar, 0) * COALESCE(ip.valor_unitario, 0), 2)), 0)
    FROM kaldo_ven.pedido p
    JOIN kaldo_ven.item_pedido ip ON ip.sequencial_pedido = p.sequencial_pedido
   WHERE p.codigo_cliente = p_codigo_cliente
     AND p.situacao = 'A'
$function$;

-- The customer's name as the company shows it: company name when its
-- parameter says "R", trade name otherwise (company name when it has none).
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_cliente.retorna_nome_cliente(p_codigo_cliente numeric, p_codigo_empresa numeric)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE WHEN COALESCE(p.tipo_nome_cliente, 'R') = 'R' THEN c.razao_social
              ELSE COALESCE(c.nome_fantasia, c.razao_social) END
    FROM kaldo_fin.cliente c
    LEFT JOIN kaldo_ven.parametros p ON p.codigo_empresa = p_codigo_empresa
   WHERE c.codigo_cliente = p_codigo_cliente
$function$;

-- The client's open financial debit.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_cliente.valor_debito(p_codigo_cliente numeric, p_x numeric, p_y numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE((SELECT s.valor_debito FROM kaldo_fin.saldo_devedor_cliente s
                    WHERE s.codigo_cliente = p_codigo_cliente), 0)
$function$;

-- The one-argument forms the order screens call.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_cliente.limite_credito(p_codigo_cliente numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT kaldo_fin_pkg_cliente.limite_credito(p_codigo_cliente, 0, 0)
$function$;

CREATE OR REPLACE FUNCTION kaldo_fin_pkg_cliente.valor_debito(p_codigo_cliente numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT kaldo_fin_pkg_cliente.valor_debito(p_codigo_cliente, 0, 0)
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fin_pkg_cliente TO kaldo_user;

-- The delivery place as one line "ENDERECO, NUMERO - BAIRRO - CIDADE/UF";
-- place 0 gives the client's main address.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_cliente.retorna_local_entrega(p_codigo_cliente numeric, p_local numeric)
 RETURNS character varying
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(x.endereco, '') || ', ' || COALESCE(x.numero, '') || ' - ' || COALESCE(x.bairro, '') || ' - '
         || COALESCE(x.cidade, '') || '/' || COALESCE(x.uf, '')
    FROM (SELECT c.endereco, c.numero, c.bairro, c.cidade, c.uf
            FROM kaldo_fin.cliente c
           WHERE COALESCE(p_local, 0) = 0 AND c.codigo_cliente = p_codigo_cliente
          UNION ALL
          SELECT l.endereco, l.numero, l.bairro, l.cidade, l.uf
            FROM kaldo_fin.local_entrega l
           WHERE COALESCE(p_local, 0) <> 0 AND l.sequencial_local_entrega = p_local) x
   LIMIT 1
$function$;
GRANT EXECUTE ON FUNCTION kaldo_fin_pkg_cliente.retorna_local_entrega(numeric, numeric) TO kaldo_user;
