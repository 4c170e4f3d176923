-- Routines the load-list detail screen calls: gross weight of an item, the
-- client's credit figures and the replicated credit history, equipment
-- descriptions, CT-e order balances and digits of a text.

-- Gross weight of a shipped item: the net weight plus the packaging of each
-- box or piece (the product's gross weight per box over its net content).
CREATE OR REPLACE FUNCTION kaldo_ven.peso_bruto_produto(p_sequencial_produto numeric, p_peso numeric,
                                                        p_quantidade_peca numeric, p_quantidade_caixa numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT round(COALESCE(p_peso, 0)
               + (COALESCE(p_quantidade_caixa, 0) + COALESCE(p_quantidade_peca, 0))
                 * GREATEST(COALESCE(pr.peso_bruto, 0) - COALESCE(pr.peso_liquido, 0), 0), 3)
    FROM (SELECT 1) x LEFT JOIN kaldo_ven.produto pr ON pr.sequencial_produto = p_sequencial_produto
$$;

CREATE SCHEMA IF NOT EXISTS kaldo_fin_pkg_cliente;
GRANT USAGE ON SCHEMA kaldo_fin_pkg_cliente TO kaldo_user;

-- The client's credit limit.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_cliente.limite_credito(p_codigo_cliente numeric, p_x numeric, p_y numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT c.limite_credito FROM kaldo_fin.cliente c WHERE c.codigo_cliente = p_codigo_cliente), 0)
$$;

-- The client's open financial debit.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_cliente.valor_debito(p_codigo_cliente numeric, p_x numeric, p_y numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT s.valor_debito FROM kaldo_fin.saldo_devedor_cliente s
                    WHERE s.codigo_cliente = p_codigo_cliente), 0)
$$;

-- The value of the client's approved orders not yet invoiced.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_cliente.pedidos_pendentes(p_codigo_cliente numeric, p_x numeric,
                                                                   p_y numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(sum(round(COALESCE(ip.quantidade_faturar, 0) * COALESCE(ip.valor_unitario, 0), 2)), 0)
    FROM kaldo_ven.pedido p
    JOIN kaldo_ven.item_pedido ip ON ip.sequencial_pedido = p.sequencial_pedido
   WHERE p.codigo_cliente = p_codigo_cliente
     AND p.situacao = 'A'
$$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fin_pkg_cliente TO kaldo_user;

-- Refreshes the client's replicated credit history with a new row of the
-- current figures; P_ATUALIZOU 1 when it did. A client the replication
-- cannot reach (`indisponivel` 1) is not refreshed (0); with 2 the call
-- fails. Every call that does not fail is counted.
CREATE OR REPLACE PROCEDURE kaldo_ven.atualiza_hist_credito_cliente(p_codigo_cliente numeric,
                                                                    INOUT p_atualizou numeric,
                                                                    p_empresa_local numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_credito numeric;
  v_debito numeric;
  v_pendente numeric;
BEGIN
  INSERT INTO kaldo_ven.replicacao_credito_cliente (codigo_cliente, indisponivel, tentativas)
  VALUES (p_codigo_cliente, 0, 1)
  ON CONFLICT (codigo_cliente) DO UPDATE
    SET tentativas = COALESCE(kaldo_ven.replicacao_credito_cliente.tentativas, 0) + 1;
  IF EXISTS (SELECT 1 FROM kaldo_ven.replicacao_credito_cliente r
              WHERE r.codigo_cliente = p_codigo_cliente AND COALESCE(r.indisponivel, 0) = 2) THEN
    RAISE EXCEPTION 'Replicação indisponível para o cliente %', p_codigo_cliente;
  END IF;
  IF EXISTS (SELECT 1 FROM kaldo_ven.replicacao_credito_cliente r
              WHERE r.codigo_cliente = p_codigo_cliente AND COALESCE(r.indisponivel, 0) = 1) THEN
    p_atualizou := 0;
    RETURN;
  END IF;
  v_credito := kaldo_fin_pkg_cliente.limite_credito(p_codigo_cliente, 0, 0);
  v_debito := kaldo_fin_pkg_cliente.valor_debito(p_codigo_cliente, 0, 0);
  v_pendente := kaldo_fin_pkg_cliente.pedidos_pendentes(p_codigo_cliente, 0, 0);
  INSERT INTO kaldo_ven.historico_limite_credito_rpl (id_historico, codigo_cliente, data_atualizacao,
              valor_credito_total, valor_debito_financeiro, valor_debito_pedidos_pendentes, valor_debito_total,
              valor_disponivel, observacao_atualizacao, situacao_atualizacao)
  VALUES ((SELECT COALESCE(max(h.id_historico), 0) + 1 FROM kaldo_ven.historico_limite_credito_rpl h),
          p_codigo_cliente, LOCALTIMESTAMP(0), v_credito, v_debito, v_pendente, v_debito + v_pendente,
          v_credito - v_debito - v_pendente, 'LIMITE ATUALIZADO', 1);
  p_atualizou := 1;
END $$;
GRANT EXECUTE ON PROCEDURE kaldo_ven.atualiza_hist_credito_cliente(numeric, numeric, numeric) TO kaldo_user;

-- Helpers other screens define as well: created only when missing, so the
-- first definition loaded stands.
DO $$ BEGIN
  IF to_regprocedure('kaldo_fro.descricao_equipamento(numeric)') IS NULL THEN
    CREATE FUNCTION kaldo_fro.descricao_equipamento(p_codigo numeric) RETURNS varchar
    LANGUAGE sql STABLE AS 'SELECT e.descricao::varchar FROM kaldo_fro.equipamento e WHERE e.codigo_equipamento = p_codigo';
    GRANT EXECUTE ON FUNCTION kaldo_fro.descricao_equipamento(numeric) TO kaldo_user;
  END IF;
  IF to_regprocedure('kaldo.so_numero(text)') IS NULL AND to_regprocedure('kaldo.so_numero(varchar)') IS NULL THEN
    CREATE FUNCTION kaldo.so_numero(p_texto text) RETURNS varchar
    LANGUAGE sql IMMUTABLE AS $f$ SELECT regexp_replace(COALESCE(p_texto, ''), '[^0-9]', '', 'g')::varchar $f$;
    GRANT EXECUTE ON FUNCTION kaldo.so_numero(text) TO kaldo_user;
  END IF;
END $$;

CREATE SCHEMA IF NOT EXISTS kaldo_fis_pkg_cte_pedido;
GRANT USAGE ON SCHEMA kaldo_fis_pkg_cte_pedido TO kaldo_user;
DO $$ BEGIN
  IF to_regprocedure('kaldo_fis_pkg_cte_pedido.saldo_pedido_cte(numeric)') IS NULL THEN
    -- The order's value not yet used by freight bills.
    CREATE FUNCTION kaldo_fis_pkg_cte_pedido.saldo_pedido_cte(p_id_cte_pedido numeric) RETURNS numeric
    LANGUAGE sql STABLE AS
      'SELECT COALESCE(c.valor_pedido, 0) - COALESCE(c.valor_utilizado, 0) FROM kaldo_fis.cte_pedido c
        WHERE c.id_cte_pedido = p_id_cte_pedido';
    GRANT EXECUTE ON FUNCTION kaldo_fis_pkg_cte_pedido.saldo_pedido_cte(numeric) TO kaldo_user;
  END IF;
END $$;
