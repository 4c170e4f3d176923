-- Refreshes the client's replicated credit history with a new row of the
-- current figures; P_ATUALIZOU 1 when it did. A client the replication
-- cannot reach (`indisponivel` 1) is not refreshed (0); with 2 the call
-- fails. Every call that does not fail is counted.
CREATE OR REPLACE PROCEDURE kaldo_ven.atualiza_hist_credito_cliente(IN p_codigo_cliente numeric, INOUT p_atualizou numeric, IN p_empresa_local numeric)
 LANGUAGE plpgsql
AS $procedure$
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
  INSERT INTO kaldo_ven.historico_limite_credito_rpl (id_historico_limite_credito, codigo_cliente, data_atualizacao,
              valor_credito_total, valor_debito_financeiro, valor_debito_pedidos_pendentes, valor_debito_total,
              valor_disponivel, observacao_atualizacao, situacao_atualizacao)
  VALUES ((SELECT COALESCE(max(h.id_historico_limite_credito), 0) + 1 FROM kaldo_ven.historico_limite_credito_rpl h),
          p_codigo_cliente, LOCALTIMESTAMP(0), v_credito, v_debito, v_pendente, v_debito + v_pendente,
          v_credito - v_debito - v_pendente, 'LIMITE ATUALIZADO', 1);
  p_atualizou := 1;
END $procedure$;

-- Gross weight of a shipped item: the net weight plus the packaging of each
-- box or piece (the product's gross weight per box over its net content).
CREATE OR REPLACE FUNCTION kaldo_ven.peso_bruto_produto(p_sequencial_produto numeric, p_peso numeric, p_quantidade_peca numeric, p_quantidade_caixa numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT round(COALESCE(p_peso, 0)
               + (COALESCE(p_quantidade_caixa, 0) + COALESCE(p_quantidade_peca, 0))
                 * GREATEST(COALESCE(pr.peso_bruto, 0) - COALESCE(pr.peso_liquido, 0), 0), 3)
    FROM (SELECT 1) x LEFT JOIN kaldo_ven.produto pr ON pr.sequencial_produto = p_sequencial_produto
$function$;
