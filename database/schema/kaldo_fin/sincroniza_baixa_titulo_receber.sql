-- Stands in for what the original's database did when a settlement row of a
-- receivable title (RECEBIMENTO_FATURA, RECEBIMENTO_TITULO or
-- RECEBIMENTO_TITULO_CHEQUE) was written or deleted: VALOR_RECEBIDO is the
-- sum of the net amounts; while value less abatement less the gross amounts
-- is at most half a cent the title is settled (date and kind of its latest
-- row, the session user), otherwise open; a deleted row goes into the
-- cancellation history. Users write none of the title's settlement columns:
-- this trigger does, as its owner; a row moved onto another title leaves the
-- old one recomputed too.
CREATE FUNCTION kaldo_fin.sincroniza_baixa_titulo_receber()
 RETURNS trigger
 LANGUAGE plpgsql
 SECURITY DEFINER
 SET search_path TO 'pg_catalog', 'pg_temp'
AS $function$
DECLARE
  titulo numeric;
  titulos numeric[];
  liquido numeric;
  bruto numeric;
  ultima record;
BEGIN
  IF TG_OP = 'DELETE' THEN
    titulos := ARRAY[OLD.sequencial_titulo_receber];
    INSERT INTO kaldo_fin.historico_cancelamento_receber
      (id_historico_cancelamento, sequencial_titulo_receber, data_cancelamento, usuario, data_baixa, valor)
    VALUES (nextval('kaldo_fin.sq_historico_cancelamento_receber'), OLD.sequencial_titulo_receber, LOCALTIMESTAMP(0),
            upper(session_user), OLD.data, OLD.valor_bruto);
  ELSIF TG_OP = 'UPDATE' AND OLD.sequencial_titulo_receber IS DISTINCT FROM NEW.sequencial_titulo_receber THEN
    titulos := ARRAY[OLD.sequencial_titulo_receber, NEW.sequencial_titulo_receber];
  ELSE
    titulos := ARRAY[NEW.sequencial_titulo_receber];
  END IF;
  FOREACH titulo IN ARRAY titulos LOOP
  SELECT COALESCE(sum(r.valor_liquido), 0), COALESCE(sum(r.valor_bruto), 0) INTO liquido, bruto FROM (
    SELECT valor_liquido, valor_bruto FROM kaldo_fin.recebimento_titulo WHERE sequencial_titulo_receber = titulo
    UNION ALL
    SELECT valor_liquido, valor_bruto FROM kaldo_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber = titulo
    UNION ALL
    SELECT valor_liquido, valor_bruto FROM kaldo_fin.recebimento_fatura WHERE sequencial_titulo_receber = titulo) r;
  SELECT r.data, r.codigo_tipo_baixa INTO ultima FROM (
    SELECT data, codigo_tipo_baixa, data_criacao FROM kaldo_fin.recebimento_titulo WHERE sequencial_titulo_receber = titulo
    UNION ALL
    SELECT data, codigo_tipo_baixa, data_criacao FROM kaldo_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber = titulo
    UNION ALL
    SELECT data, codigo_tipo_baixa, data_criacao FROM kaldo_fin.recebimento_fatura WHERE sequencial_titulo_receber = titulo) r
   ORDER BY r.data DESC NULLS LAST, r.data_criacao DESC NULLS LAST LIMIT 1;
  UPDATE kaldo_fin.titulo_receber t
     SET valor_recebido = liquido,
         data_baixa = CASE WHEN ok THEN ultima.data END,
         codigo_tipo_baixa = CASE WHEN ok THEN ultima.codigo_tipo_baixa END,
         usuario_baixa = CASE WHEN ok THEN upper(session_user) END
    FROM (SELECT COALESCE(x.valor, 0) - COALESCE(x.abatimento, 0) - bruto <= 0.005 AND ultima.data IS NOT NULL ok
            FROM kaldo_fin.titulo_receber x WHERE x.sequencial_titulo_receber = titulo) s
   WHERE t.sequencial_titulo_receber = titulo;
  END LOOP;
  RETURN NULL;
END
$function$;
ALTER FUNCTION kaldo_fin.sincroniza_baixa_titulo_receber() OWNER TO kaldo_rotinas;
REVOKE ALL ON FUNCTION kaldo_fin.sincroniza_baixa_titulo_receber() FROM PUBLIC;
