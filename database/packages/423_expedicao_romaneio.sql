-- Package stand-ins of expedition and load-list editing: digits of a
-- document, order weights, vehicle descriptions, CT-e order balances and the
-- customer's name as a company shows it.

-- Only the digits of a text (CNPJ in any punctuation).
CREATE OR REPLACE FUNCTION kaldo.so_numero(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT NULLIF(regexp_replace(COALESCE(p_texto, ''), '[^0-9]', '', 'g'), '')
$$;
GRANT EXECUTE ON FUNCTION kaldo.so_numero(varchar) TO kaldo_user;

-- Weight of an order's items: quantity times the product's net weight for
-- unit items, the quantity itself for items sold by weight.
CREATE OR REPLACE FUNCTION kaldo_ven.calcula_peso_itens_pedido(p_sequencial_pedido numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(sum(CASE WHEN upper(COALESCE(pr.unidade, '')) = 'UN'
                           THEN COALESCE(i.quantidade_und_pedido, 0) * COALESCE(pr.peso_liquido, 0)
                           ELSE COALESCE(i.quantidade_und_pedido, 0) END), 0)
    FROM kaldo_ven.item_pedido i
    LEFT JOIN kaldo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
   WHERE i.sequencial_pedido = p_sequencial_pedido
$$;
GRANT EXECUTE ON FUNCTION kaldo_ven.calcula_peso_itens_pedido(numeric) TO kaldo_user;

-- A vehicle's description (its plate has fields of its own wherever it shows).
CREATE OR REPLACE FUNCTION kaldo_fro.descricao_equipamento(p_codigo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT e.descricao::varchar
    FROM kaldo_fro.equipamento e
   WHERE e.codigo_equipamento = p_codigo
$$;
GRANT EXECUTE ON FUNCTION kaldo_fro.descricao_equipamento(numeric) TO kaldo_user;

CREATE SCHEMA IF NOT EXISTS kaldo_fis_pkg_cte_pedido;
GRANT USAGE ON SCHEMA kaldo_fis_pkg_cte_pedido TO kaldo_user;
-- What is left of a CT-e order.
CREATE OR REPLACE FUNCTION kaldo_fis_pkg_cte_pedido.saldo_pedido_cte(p_id_cte_pedido numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(c.valor, 0) - COALESCE(c.valor_utilizado, 0)
    FROM kaldo_fis.cte_pedido c
   WHERE c.id_cte_pedido = p_id_cte_pedido
$$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fis_pkg_cte_pedido TO kaldo_user;

CREATE SCHEMA IF NOT EXISTS kaldo_fin_pkg_cliente;
GRANT USAGE ON SCHEMA kaldo_fin_pkg_cliente TO kaldo_user;
-- The customer's name as the company shows it: company name when its
-- parameter says "R", trade name otherwise (company name when it has none).
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_cliente.retorna_nome_cliente(p_codigo_cliente numeric,
                                                                      p_codigo_empresa numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN COALESCE(p.tipo_nome_cliente, 'R') = 'R' THEN c.razao_social
              ELSE COALESCE(c.nome_fantasia, c.razao_social) END
    FROM kaldo_fin.cliente c
    LEFT JOIN kaldo_ven.parametros p ON p.codigo_empresa = p_codigo_empresa
   WHERE c.codigo_cliente = p_codigo_cliente
$$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fin_pkg_cliente TO kaldo_user;
