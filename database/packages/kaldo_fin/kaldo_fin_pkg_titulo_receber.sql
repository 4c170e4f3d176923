CREATE SCHEMA kaldo_fin_pkg_titulo_receber;
GRANT USAGE ON SCHEMA kaldo_fin_pkg_titulo_receber TO kaldo_user;

-- The printed number of an instalment: number, separator, instalment. An
-- empty separator takes the company's SEPARADOR_SUFIXO_PARCELA ("-" when it
-- has none); an empty format writes the instalment with two digits, a format
-- of zeros with as many digits as it has.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_receber.formatanumerotituloreceber(p_codigo_empresa numeric, p_numero_titulo character varying, p_parcela numeric, p_separador character varying, p_formato character varying)
 RETURNS character varying
 LANGUAGE plpgsql
 STABLE
AS $function$
DECLARE
  sep text := NULLIF(p_separador, '');
  digitos int := COALESCE(NULLIF(length(p_formato), 0), 2);
BEGIN
  IF sep IS NULL THEN
    SELECT NULLIF(separador_sufixo_parcela, '') INTO sep
      FROM kaldo_fin.parametros WHERE codigo_empresa = p_codigo_empresa;
  END IF;
  IF p_parcela IS NULL THEN RETURN trim(p_numero_titulo); END IF;
  -- concat: an empty number (bound as NULL) still gives separator and instalment, as on Oracle.
  -- The format pads the instalment and never cuts a longer one.
  RETURN concat(trim(p_numero_titulo), COALESCE(sep, '-'),
                CASE WHEN length(trunc(p_parcela)::text) >= digitos THEN trunc(p_parcela)::text
                     ELSE lpad(trunc(p_parcela)::text, digitos, '0') END);
END $function$;

-- Our-number of a title: a number already set (and not ".") stays; otherwise
-- the next NUMERO_BOLETO of the bank when it numbers per bank
-- (TIPO_NUMERACAO_BOLETO "B"), else of the title's account (its own, else
-- the bank's default account). The counter row is locked until the caller's
-- transaction ends, so two sessions never take the same number.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_receber.geranossonumero(p_sequencial_titulo_receber numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  t record;
  b record;
  conta numeric;
  proximo numeric;
BEGIN
  SELECT * INTO t FROM kaldo_fin.titulo_receber
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título % não encontrado', p_sequencial_titulo_receber;
  END IF;
  IF NULLIF(trim(t.numero_titulo_banco), '') IS NOT NULL AND trim(t.numero_titulo_banco) <> '.' THEN
    RETURN;
  END IF;
  SELECT * INTO b FROM kaldo_fin.banco WHERE codigo_banco = t.codigo_banco;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Banco % não encontrado', t.codigo_banco;
  END IF;
  IF b.tipo_numeracao_boleto = 'B' THEN
    UPDATE kaldo_fin.banco SET numero_boleto = COALESCE(numero_boleto, 0) + 1
     WHERE codigo_banco = b.codigo_banco RETURNING numero_boleto INTO proximo;
  ELSE
    conta := COALESCE(t.sequencial_conta_corrente, b.sequencial_conta_corrente);
    UPDATE kaldo_fin.conta_corrente SET numero_boleto = COALESCE(numero_boleto, 0) + 1
     WHERE sequencial_conta_corrente = conta RETURNING numero_boleto INTO proximo;
    IF proximo IS NULL THEN
      RAISE EXCEPTION 'Conta corrente % não encontrada', conta;
    END IF;
  END IF;
  UPDATE kaldo_fin.titulo_receber SET numero_titulo_banco = proximo::text
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
END $function$;

-- What was settled of a title up to a date: the gross of its settlement rows
-- (bank, cheque and invoice settlements) dated on or before it.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_receber.valor_liquidado(p_sequencial_titulo_receber numeric, p_data timestamp without time zone)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(sum(r.valor_bruto), 0) FROM (
    SELECT valor_bruto, data FROM kaldo_fin.recebimento_titulo WHERE sequencial_titulo_receber = p_sequencial_titulo_receber
    UNION ALL
    SELECT valor_bruto, data FROM kaldo_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber = p_sequencial_titulo_receber
    UNION ALL
    SELECT valor_bruto, data FROM kaldo_fin.recebimento_fatura WHERE sequencial_titulo_receber = p_sequencial_titulo_receber
  ) r WHERE r.data <= p_data
$function$;

-- What was cancelled of a title: the gross of its settlement rows of a kind
-- whose TIPO is "N".
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_receber.valor_cancelado(p_sequencial_titulo_receber numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(sum(r.valor_bruto), 0)
    FROM kaldo_fin.recebimento_titulo r
    JOIN kaldo_fin.tipo_baixa b ON b.codigo_tipo_baixa = r.codigo_tipo_baixa
   WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber AND b.tipo = 'N'
$function$;

-- The open amount of a title at a date: nothing once it was settled by then,
-- else its value less what its settlement rows paid by then.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_receber.valor_aberto(p_sequencial_titulo_receber numeric, p_data timestamp without time zone)
 RETURNS numeric
 LANGUAGE plpgsql
 STABLE
AS $function$
DECLARE
  t record;
BEGIN
  SELECT valor, data_baixa INTO t FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  IF t.data_baixa IS NOT NULL AND t.data_baixa <= p_data THEN
    RETURN 0;
  END IF;
  RETURN t.valor - kaldo_fin_pkg_titulo_receber.valor_liquidado(p_sequencial_titulo_receber, p_data);
END
$function$;

-- The open amount today.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_receber.valor_aberto(p_sequencial_titulo_receber numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT kaldo_fin_pkg_titulo_receber.valor_aberto(p_sequencial_titulo_receber, LOCALTIMESTAMP(0))
$function$;

-- The fine at a date: the open amount times MULTA percent once the due date
-- has passed, else 0.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_receber.valor_multa(p_sequencial_titulo_receber numeric, p_data timestamp without time zone)
 RETURNS numeric
 LANGUAGE plpgsql
 STABLE
AS $function$
DECLARE
  t record;
BEGIN
  SELECT multa, data_vencimento INTO t FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  IF p_data::date <= t.data_vencimento::date THEN
    RETURN 0;
  END IF;
  RETURN round(kaldo_fin_pkg_titulo_receber.valor_aberto(p_sequencial_titulo_receber, p_data) * COALESCE(t.multa, 0) / 100, 2);
END
$function$;

-- The late interest at a date: MORA_DIARIA per day past the due date.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_receber.valor_mora(p_sequencial_titulo_receber numeric, p_data timestamp without time zone)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT round(COALESCE(t.mora_diaria, 0) * GREATEST(p_data::date - t.data_vencimento::date, 0), 2)
    FROM kaldo_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$function$;

-- The amount updated to a date: what is open less the abatement (instructions
-- add to it), plus the fine and the late interest.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_receber.valor_atualizado(p_sequencial_titulo_receber numeric, p_data timestamp without time zone)
 RETURNS numeric
 LANGUAGE plpgsql
 STABLE
AS $function$
DECLARE
  t record;
BEGIN
  SELECT abatimento INTO t FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  RETURN round(kaldo_fin_pkg_titulo_receber.valor_aberto(p_sequencial_titulo_receber, p_data) - COALESCE(t.abatimento, 0)
               + kaldo_fin_pkg_titulo_receber.valor_multa(p_sequencial_titulo_receber, p_data)
               + kaldo_fin_pkg_titulo_receber.valor_mora(p_sequencial_titulo_receber, p_data), 2);
END
$function$;

-- The amount updated to today.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_receber.valor_atualizado(p_sequencial_titulo_receber numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT kaldo_fin_pkg_titulo_receber.valor_atualizado(p_sequencial_titulo_receber, LOCALTIMESTAMP(0))
$function$;

-- What was received of a title by every settlement so far: all its settlement
-- rows less those of a cancellation kind.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_receber.valor_recebido_todos(p_sequencial_titulo_receber numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT kaldo_fin_pkg_titulo_receber.valor_liquidado(p_sequencial_titulo_receber, 'infinity'::timestamp)
       - kaldo_fin_pkg_titulo_receber.valor_cancelado(p_sequencial_titulo_receber)
$function$;

-- The transaction code of a settlement: the kind's letter, "-", the title key.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_receber.codigo_transacao(p_sequencial_titulo_receber numeric, p_tipo character varying)
 RETURNS character varying
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT concat(p_tipo, '-', p_sequencial_titulo_receber)
$function$;

-- A complementary ("C") or substitute ("S") boleto: a copy of the title
-- with the given number, account, collection kind, bank, bank account and
-- due date, origin "O", valued at today's open ("VA") or updated ("VT")
-- amount. A conversion links the two titles (both items of ORIGEM "B") and
-- settles the current one for it with the lowest conversion kind (TIPO
-- "V"): gross its open amount, net the new title's value. Answers the new key.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_receber.gera_titulo_complementar(p_sequencial_titulo_receber numeric, p_numero_titulo character varying, p_conta_contabil numeric, p_especie_cobranca numeric, p_banco numeric, p_conta_corrente numeric, p_data_vencimento timestamp without time zone, p_origem_processo character varying, p_tipo_valor character varying)
 RETURNS numeric
 LANGUAGE plpgsql
AS $function$
DECLARE
  t kaldo_fin.titulo_receber%ROWTYPE;
  novo numeric;
  conversao numeric;
  v_tipo numeric;
  aberto numeric;
  valor numeric;
BEGIN
  SELECT * INTO t FROM kaldo_fin.titulo_receber WHERE sequencial_titulo_receber = p_sequencial_titulo_receber FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título a receber % não encontrado!', p_sequencial_titulo_receber;
  END IF;
  IF COALESCE(p_origem_processo, '') NOT IN ('C', 'S') THEN
    RAISE EXCEPTION 'Origem do processo inválida: %', p_origem_processo;
  END IF;
  IF trim(COALESCE(p_numero_titulo, '')) = '' THEN
    RAISE EXCEPTION 'Informe o número do novo título!';
  END IF;
  IF p_data_vencimento IS NULL THEN
    RAISE EXCEPTION 'Informe a data de vencimento do novo título!';
  END IF;
  aberto := round(COALESCE(kaldo_fin_pkg_titulo_receber.valor_aberto(p_sequencial_titulo_receber, LOCALTIMESTAMP(0)), 0), 2);
  valor := CASE WHEN p_tipo_valor = 'VA' THEN aberto
                ELSE round(COALESCE(kaldo_fin_pkg_titulo_receber.valor_atualizado(p_sequencial_titulo_receber, LOCALTIMESTAMP(0)), 0), 2) END;
  IF aberto <= 0 OR valor <= 0 THEN
    RAISE EXCEPTION 'O título % não possui valor em aberto!', t.numero_titulo;
  END IF;
  SELECT min(b.codigo_tipo_baixa) INTO v_tipo FROM kaldo_fin.tipo_baixa b WHERE b.tipo = 'V';
  IF v_tipo IS NULL THEN
    RAISE EXCEPTION 'Não há tipo de baixa de conversão (tipo V) cadastrado!';
  END IF;
  novo := nextval('kaldo_fin.sq_titulo_receber');
  t.sequencial_titulo_receber := novo;
  t.sequencial_titulo_anterior := p_sequencial_titulo_receber;
  t.numero_titulo := trim(p_numero_titulo);
  t.codigo_empenho := COALESCE(p_conta_contabil, t.codigo_empenho);
  t.id_especie_cobranca := p_especie_cobranca;
  t.codigo_banco := NULLIF(p_banco, 0);
  t.sequencial_conta_corrente := NULLIF(p_conta_corrente, 0);
  t.data_vencimento := p_data_vencimento;
  t.data_vencimento_original := p_data_vencimento;
  t.data_emissao := date_trunc('day', LOCALTIMESTAMP(0));
  t.data_criacao := LOCALTIMESTAMP(0);
  t.usuario_criacao := upper(session_user);
  t.origem := 'O';
  t.manual := 0;
  t.valor := valor;
  t.valor_recebido := 0;
  t.abatimento := 0;
  t.data_baixa := NULL;
  t.codigo_tipo_baixa := NULL;
  t.usuario_baixa := NULL;
  t.numero_titulo_banco := '.';
  t.linha_digitavel := NULL;
  t.linha_digitavel_boleto := NULL;
  t.id_integracao_plugboleto := NULL;
  t.tipo_remessa := NULL;
  t.sequencial_bordero := NULL;
  t.situacao := NULL;
  t.situacao_duplicata := NULL;
  INSERT INTO kaldo_fin.titulo_receber SELECT (t).*;
  conversao := nextval('kaldo_fin.sq_conversao_titulo_receber');
  INSERT INTO kaldo_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente, codigo_tipo_baixa)
  VALUES (conversao, LOCALTIMESTAMP(0), t.codigo_cliente, v_tipo);
  INSERT INTO kaldo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem,
         sequencial_titulo_destino, origem)
  VALUES (nextval('kaldo_fin.sq_item_conversao_receber'), conversao, p_sequencial_titulo_receber, NULL, 'B'),
         (nextval('kaldo_fin.sq_item_conversao_receber'), conversao, NULL, novo, 'B');
  INSERT INTO kaldo_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto, valor_liquido,
         observacao, usuario, data_criacao, sequencial_conversao)
  VALUES (p_sequencial_titulo_receber, v_tipo, LOCALTIMESTAMP(0), aberto, valor,
          CASE p_origem_processo WHEN 'S' THEN 'Boleto substituto' ELSE 'Boleto complementar' END || ' - título ' || novo,
          upper(session_user), LOCALTIMESTAMP(0), conversao);
  RETURN novo;
END
$function$;

-- Undoes the complementary or substitute boletos of a title: the titles
-- they made, their conversions and items (the item trigger removes the
-- settlement, which reopens the title). Refused once a new title has a boleto.
-- It removes settlement rows, which users may not delete themselves: it
-- runs as its owner.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_receber.exclui_titulo_complementar(p_sequencial_titulo_receber numeric)
 RETURNS void
 LANGUAGE plpgsql
 SECURITY DEFINER
 SET search_path TO 'pg_catalog', 'pg_temp'
AS $function$
DECLARE
  c record;
BEGIN
  IF EXISTS (SELECT 1
               FROM kaldo_fin.item_conversao_receber o
               JOIN kaldo_fin.item_conversao_receber d ON d.sequencial_conversao = o.sequencial_conversao
               JOIN kaldo_fin.titulo_receber_boleto b ON b.sequencial_titulo_receber = d.sequencial_titulo_destino
              WHERE o.sequencial_titulo_origem = p_sequencial_titulo_receber AND o.origem = 'B') THEN
    RAISE EXCEPTION 'Operação não permitida o boleto já foi impresso!';
  END IF;
  FOR c IN SELECT DISTINCT o.sequencial_conversao
             FROM kaldo_fin.item_conversao_receber o
            WHERE o.sequencial_titulo_origem = p_sequencial_titulo_receber AND o.origem = 'B' LOOP
    DELETE FROM kaldo_fin.titulo_receber
     WHERE sequencial_titulo_receber IN (SELECT d.sequencial_titulo_destino FROM kaldo_fin.item_conversao_receber d
                                          WHERE d.sequencial_conversao = c.sequencial_conversao
                                            AND d.sequencial_titulo_destino IS NOT NULL);
    DELETE FROM kaldo_fin.item_conversao_receber WHERE sequencial_conversao = c.sequencial_conversao;
    DELETE FROM kaldo_fin.recebimento_fatura WHERE sequencial_conversao = c.sequencial_conversao;
    DELETE FROM kaldo_fin.conversao_titulo_receber WHERE sequencial_conversao = c.sequencial_conversao;
  END LOOP;
END
$function$;

-- 1 when the title carries its company's bank-withdrawal instruction
-- (CODIGO_INSTRUCAO_CANCELAMENTO of the sales parameters), else 0.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_receber.possui_retirada_banco(p_sequencial_titulo_receber numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE WHEN EXISTS (SELECT 1
                             FROM kaldo_fin.titulo_receber t
                             JOIN kaldo_ven.parametros p ON p.codigo_empresa = t.codigo_empresa
                             JOIN kaldo_fin.instrucao_titulo i ON i.sequencial_titulo_receber = t.sequencial_titulo_receber
                                                             AND i.codigo_instrucao_cobranca = p.codigo_instrucao_cancelamento
                            WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber)
              THEN 1 ELSE 0 END
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fin_pkg_titulo_receber TO kaldo_user;

ALTER FUNCTION kaldo_fin_pkg_titulo_receber.exclui_titulo_complementar(numeric) OWNER TO kaldo_rotinas;
GRANT USAGE ON SCHEMA kaldo_fin_pkg_titulo_receber TO kaldo_rotinas;
GRANT SELECT ON kaldo_fin.titulo_receber_boleto TO kaldo_rotinas;
GRANT DELETE ON kaldo_fin.titulo_receber TO kaldo_rotinas;
