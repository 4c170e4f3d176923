CREATE SCHEMA kaldo_fin_pkg_cheque_pre;
GRANT USAGE ON SCHEMA kaldo_fin_pkg_cheque_pre TO kaldo_user, kaldo_rotinas;

-- Deletes a post-dated cheque with its settlement: its links, the
-- RECEBIMENTO_TITULO_CHEQUE rows they name (the title trigger reopens the
-- titles) and the cheque.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_cheque_pre.excluir(p_sequencial_cheque_pre numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  linhas numeric[];
BEGIN
  SELECT array_agg(l.id_recebimento_titulo_cheque) INTO linhas
    FROM kaldo_fin.link_recebimento_cheque l
   WHERE l.sequencial_cheque_pre = p_sequencial_cheque_pre;
  DELETE FROM kaldo_fin.link_recebimento_cheque WHERE sequencial_cheque_pre = p_sequencial_cheque_pre;
  -- A row another cheque still links stays.
  DELETE FROM kaldo_fin.recebimento_titulo_cheque r
   WHERE r.id_recebimento_titulo_cheque = ANY(COALESCE(linhas, '{}'))
     AND NOT EXISTS (SELECT 1 FROM kaldo_fin.link_recebimento_cheque l
                      WHERE l.id_recebimento_titulo_cheque = r.id_recebimento_titulo_cheque);
  DELETE FROM kaldo_fin.cheque_pre WHERE sequencial_cheque_pre = p_sequencial_cheque_pre;
END;
$function$;

GRANT EXECUTE ON FUNCTION kaldo_fin_pkg_cheque_pre.excluir(numeric) TO kaldo_user;

-- What the client still owes in post-dated cheques at a date: the cheques
-- received by then and not yet cleared (settled) at it.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_cheque_pre.valor_aberto(p_codigo_cliente numeric, p_data timestamp without time zone)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(sum(COALESCE(c.valor, 0)), 0)
    FROM kaldo_fin.cheque_pre c
   WHERE c.codigo_cliente = p_codigo_cliente
     AND (c.data IS NULL OR c.data <= p_data)
     AND (c.data_baixa IS NULL OR c.data_baixa > p_data)
$function$;

GRANT EXECUTE ON FUNCTION kaldo_fin_pkg_cheque_pre.valor_aberto(numeric, timestamp without time zone) TO kaldo_user;
