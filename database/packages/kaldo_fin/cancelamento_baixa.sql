-- Cancelling a settlement gives a title's money back as open: the database
-- checks the session user's right (KALDO_RH.FUNCIONARIO.CANCELAR_LIQUIDACAO)
-- and deletes the settlement rows itself, as their owner; users may insert
-- settlements but delete none of them directly.
CREATE OR REPLACE FUNCTION kaldo_fin.confere_cancelar_liquidacao()
 RETURNS void
 LANGUAGE plpgsql
 STABLE SECURITY DEFINER
 SET search_path TO 'pg_catalog', 'pg_temp'
AS $function$
BEGIN
  IF COALESCE((SELECT max(f.cancelar_liquidacao) FROM kaldo_rh.funcionario f
                WHERE f.username = upper(session_user)), 0) <> 1 THEN
    RAISE EXCEPTION 'Usuário sem permissão para cancelar liquidação.' USING ERRCODE = '42501';
  END IF;
END
$function$;

-- A whole settlement: KIND 'D' a direct settlement (its RECEBIMENTO_FATURA
-- row), 'B' a bank settlement (its movement and the lines on it), 'C' a
-- post-dated cheque, 'V' a conversion (its items and itself).
CREATE OR REPLACE FUNCTION kaldo_fin.cancela_baixa(p_tipo text, p_sequencial_recebimento_fatura numeric,
                                                  p_sequencial_movimento_bancario numeric, p_sequencial_cheque_pre numeric)
 RETURNS void
 LANGUAGE plpgsql
 SECURITY DEFINER
 SET search_path TO 'pg_catalog', 'pg_temp'
AS $function$
BEGIN
  PERFORM kaldo_fin.confere_cancelar_liquidacao();
  CASE p_tipo
  WHEN 'D' THEN
    DELETE FROM kaldo_fin.recebimento_fatura WHERE sequencial_recebimento_fatura = p_sequencial_recebimento_fatura;
  WHEN 'B' THEN
    DELETE FROM kaldo_fin.recebimento_titulo WHERE sequencial_movimento_bancario = p_sequencial_movimento_bancario;
    DELETE FROM kaldo_fin.movimento_bancario WHERE sequencial_movimento_bancario = p_sequencial_movimento_bancario;
  WHEN 'C' THEN
    PERFORM kaldo_fin_pkg_cheque_pre.excluir(p_sequencial_cheque_pre);
  WHEN 'V' THEN
    DELETE FROM kaldo_fin.item_conversao_receber i WHERE i.sequencial_conversao = p_sequencial_recebimento_fatura;
    DELETE FROM kaldo_fin.conversao_titulo_receber c WHERE c.sequencial_conversao = p_sequencial_recebimento_fatura;
  ELSE
    RAISE EXCEPTION 'Tipo de baixa desconhecido: %', p_tipo;
  END CASE;
END
$function$;

-- One title's line of a bank settlement: the line goes, the title reopens,
-- and the movement goes with its last line or keeps the sum of the others.
-- Returns the lines the movement still has.
CREATE OR REPLACE FUNCTION kaldo_fin.cancela_linha_baixa(p_movimento_bancario numeric, p_titulo numeric)
 RETURNS numeric
 LANGUAGE plpgsql
 SECURITY DEFINER
 SET search_path TO 'pg_catalog', 'pg_temp'
AS $function$
DECLARE
  contador numeric;
  v_valor numeric;
BEGIN
  PERFORM kaldo_fin.confere_cancelar_liquidacao();
  DELETE FROM kaldo_fin.recebimento_titulo rt
   WHERE rt.sequencial_movimento_bancario = p_movimento_bancario AND rt.sequencial_titulo_receber = p_titulo;
  UPDATE kaldo_fin.titulo_receber
     SET valor_recebido = 0, codigo_tipo_baixa = NULL, data_baixa = NULL, usuario_baixa = NULL
   WHERE sequencial_titulo_receber = p_titulo;
  SELECT count(*), sum(valor_liquido) INTO contador, v_valor
    FROM kaldo_fin.recebimento_titulo WHERE sequencial_movimento_bancario = p_movimento_bancario;
  IF contador = 0 THEN
    DELETE FROM kaldo_fin.movimento_bancario WHERE sequencial_movimento_bancario = p_movimento_bancario;
  ELSE
    UPDATE kaldo_fin.movimento_bancario SET valor = v_valor
     WHERE sequencial_movimento_bancario = p_movimento_bancario;
  END IF;
  RETURN contador;
END
$function$;

ALTER FUNCTION kaldo_fin.confere_cancelar_liquidacao() OWNER TO kaldo_rotinas;
ALTER FUNCTION kaldo_fin.cancela_baixa(text, numeric, numeric, numeric) OWNER TO kaldo_rotinas;
ALTER FUNCTION kaldo_fin.cancela_linha_baixa(numeric, numeric) OWNER TO kaldo_rotinas;
REVOKE ALL ON FUNCTION kaldo_fin.confere_cancelar_liquidacao(), kaldo_fin.cancela_baixa(text, numeric, numeric, numeric),
  kaldo_fin.cancela_linha_baixa(numeric, numeric) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION kaldo_fin.confere_cancelar_liquidacao(), kaldo_fin.cancela_baixa(text, numeric, numeric, numeric),
  kaldo_fin.cancela_linha_baixa(numeric, numeric) TO kaldo_user;
-- What the owner needs: the right, the settlement rows and what their
-- triggers do (the title's settled values, the cancellation history).
GRANT SELECT (username, cancelar_liquidacao) ON kaldo_rh.funcionario TO kaldo_rotinas;
GRANT SELECT, DELETE ON kaldo_fin.recebimento_fatura, kaldo_fin.recebimento_titulo, kaldo_fin.recebimento_titulo_cheque,
  kaldo_fin.link_recebimento_cheque, kaldo_fin.cheque_pre, kaldo_fin.item_conversao_receber,
  kaldo_fin.conversao_titulo_receber TO kaldo_rotinas;
GRANT SELECT, UPDATE, DELETE ON kaldo_fin.movimento_bancario TO kaldo_rotinas;
GRANT SELECT, UPDATE ON kaldo_fin.titulo_receber TO kaldo_rotinas;
GRANT INSERT ON kaldo_fin.historico_cancelamento_receber TO kaldo_rotinas;
GRANT USAGE ON SEQUENCE kaldo_fin.sq_historico_cancelamento_receber TO kaldo_rotinas;
