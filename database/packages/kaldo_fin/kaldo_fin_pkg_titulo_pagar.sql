CREATE SCHEMA kaldo_fin_pkg_titulo_pagar;
GRANT USAGE ON SCHEMA kaldo_fin_pkg_titulo_pagar TO kaldo_user;

-- 1 when a release allows the title's due date below the minimum term, 0 when none does.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_pagar.liberacaovencimentopagar(p_codigo_empresa numeric, p_codigo_fornecedor numeric, p_numero_titulo character varying, p_usuario_liberado character varying, p_data_vencimento timestamp without time zone)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE WHEN EXISTS (
    SELECT 1 FROM kaldo_fin.liberacao_vencimento_pagar l
     WHERE l.codigo_empresa = p_codigo_empresa
       AND l.codigo_fornecedor = p_codigo_fornecedor
       AND l.numero_titulo = p_numero_titulo
       AND upper(l.usuario_liberado) = upper(p_usuario_liberado)
       AND date_trunc('day', l.data_vencimento) = date_trunc('day', p_data_vencimento))
  THEN 1 ELSE 0 END::numeric
$function$;

-- The gross of the title's own and invoice payments made up to the date, less
-- the payments reversed up to it. Payments are stored in the title's currency,
-- so the index changes nothing here.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_pagar.valor_liquidado(p_sequencial_titulo_pagar numeric, p_data timestamp without time zone, p_codigo_indice numeric DEFAULT NULL)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(sum(CASE WHEN p.data <= p_data THEN p.valor ELSE 0 END), 0)
       - COALESCE(sum(CASE WHEN p.data_estorno <= p_data THEN p.valor ELSE 0 END), 0)
    FROM (SELECT t.data, t.valor, t.data_estorno FROM kaldo_fin.pagamento_titulo t
           WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
          UNION ALL
          SELECT f.data, f.valor, f.data_estorno FROM kaldo_fin.pagamento_fatura f
           WHERE f.sequencial_titulo_pagar = p_sequencial_titulo_pagar) p
$function$;

-- VALOR - ABATIMENTO - what was settled up to the date; 0 once the title is settled.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_pagar.valor_aberto(p_sequencial_titulo_pagar numeric, p_data timestamp without time zone DEFAULT LOCALTIMESTAMP(0))
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE WHEN t.data_baixa IS NOT NULL THEN 0
              ELSE COALESCE(t.valor, 0) - COALESCE(t.abatimento, 0)
                   - kaldo_fin_pkg_titulo_pagar.valor_liquidado(t.sequencial_titulo_pagar, p_data) END
    FROM kaldo_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$function$;

-- The open value on the date with the fine and late interest past the
-- original due date (a Saturday or Sunday due date paid on the Monday is not
-- late), the interest amount, the discount up to its limit date or the daily
-- discount before the due date, and the boleto fee; 0 for a settled title.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_pagar.valor_atualizado(p_sequencial_titulo_pagar numeric, p_data timestamp without time zone)
 RETURNS numeric
 LANGUAGE plpgsql
 STABLE
AS $function$
DECLARE
  t kaldo_fin.titulo_pagar%ROWTYPE;
  hoje date := CAST(p_data AS date);
  referencia date;
  base numeric;
  multa numeric := 0;
  juros numeric := 0;
  valor_juros numeric := 0;
  desconto numeric := 0;
  desconto_diario numeric := 0;
  soma numeric;
BEGIN
  SELECT * INTO t FROM kaldo_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  IF NOT FOUND THEN RETURN NULL; END IF;
  IF t.data_baixa IS NOT NULL THEN RETURN 0; END IF;
  base := kaldo_fin_pkg_titulo_pagar.valor_aberto(p_sequencial_titulo_pagar, p_data);
  referencia := CAST(t.data_vencimento_original AS date);
  IF referencia IS NOT NULL AND extract(isodow FROM hoje) = 1 THEN
    IF extract(isodow FROM referencia) = 6 THEN referencia := referencia + 2;
    ELSIF extract(isodow FROM referencia) = 7 THEN referencia := referencia + 1;
    END IF;
  END IF;
  IF referencia IS NOT NULL AND hoje > referencia THEN
    IF COALESCE(t.multa, 0) > 0 THEN multa := t.multa; END IF;
    IF COALESCE(t.mora_diaria, 0) > 0 THEN juros := (hoje - referencia) * t.mora_diaria; END IF;
  END IF;
  IF COALESCE(t.valor_juros, 0) > 0 THEN valor_juros := t.valor_juros; END IF;
  IF t.data_desconto IS NOT NULL AND CAST(t.data_desconto AS date) >= hoje AND COALESCE(t.desconto, 0) > 0 THEN
    desconto := CASE WHEN t.tipo_desconto = 'P' THEN t.desconto / 100 * COALESCE(t.valor, 0) ELSE t.desconto END;
  END IF;
  IF referencia IS NOT NULL AND CAST(t.data_vencimento_original AS date) > hoje AND COALESCE(t.desconto_diario, 0) > 0 THEN
    desconto_diario := t.desconto_diario * (CAST(t.data_vencimento_original AS date) - hoje);
  END IF;
  soma := base + multa + juros + valor_juros;
  IF COALESCE(t.abatimento, 0) <= 0 THEN
    soma := soma - desconto - desconto_diario;
  ELSIF desconto > 0 THEN
    soma := soma - desconto;
  ELSE
    soma := soma - desconto_diario;
  END IF;
  RETURN round(soma + COALESCE(t.taxa_boleto, 0), 2);
END
$function$;

-- What was paid of the title, less the reversed payments.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_pagar.valor_pago(p_sequencial_titulo_pagar numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT kaldo_fin_pkg_titulo_pagar.valor_liquidado(p_sequencial_titulo_pagar, CAST('infinity' AS timestamp))
$function$;

-- What of an advance title other titles were paid with.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_pagar.valorcompensacaoadiantamento(p_sequencial_titulo_pagar numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(sum(COALESCE(p.valor_pago, 0)), 0)
    FROM kaldo_fin.pagamento_tit_com_adiantamento p
   WHERE p.sequencial_titulo_adiantamento = p_sequencial_titulo_pagar
$function$;

-- After a note's title is deleted: the note's withheld-tax titles still
-- open fall due with its earliest remaining own title (nothing when none
-- remains). The tax line and company name the deleted title's; they are
-- not needed to find the note's titles. No commit here.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_pagar.atualizaimpostotitulodatapgto(p_sequencial_nota_entrada numeric,
                                                                                    p_seq_tributacao_entrada numeric,
                                                                                    p_codigo_empresa numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_data timestamp(0);
BEGIN
  SELECT min(t.data_vencimento) INTO v_data
    FROM kaldo_fin.titulo_pagar t
   WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada
     AND t.sequencial_tributacao_entrada IS NULL
     AND t.origem = 'M';
  IF v_data IS NULL THEN
    RETURN;
  END IF;
  UPDATE kaldo_fin.titulo_pagar t
     SET data_vencimento = v_data
   WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada
     AND t.sequencial_tributacao_entrada IS NOT NULL
     AND t.data_baixa IS NULL
     AND t.data_vencimento IS DISTINCT FROM v_data;
END;
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fin_pkg_titulo_pagar TO kaldo_user;

-- The note's item list in its payable titles' remarks: one block between
-- "Itens:" and ";" (written again each time, so a close after a reopen keeps one).
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_pagar.apagar_itens_obs_titulo(sequencial_nota numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  UPDATE kaldo_fin.titulo_pagar
     SET observacao = NULLIF(btrim(regexp_replace(COALESCE(observacao, ''), '\s*Itens: [^;]*;', '', 'g')), '')
   WHERE sequencial_nota_entrada = sequencial_nota AND observacao LIKE '%Itens: %';
$function$;

CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_pagar.concatena_itens_obs_titulo(sequencial_nota numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_itens text;
BEGIN
  PERFORM kaldo_fin_pkg_titulo_pagar.apagar_itens_obs_titulo(sequencial_nota);
  SELECT string_agg(concat(i.codigo_material, ' ', m.nome), ', ' ORDER BY i.sequencial_item_entrada) INTO v_itens
    FROM kaldo_mat.item_entrada i
    LEFT JOIN kaldo_mat.material m ON m.codigo_material = i.codigo_material
   WHERE i.sequencial_nota_entrada = sequencial_nota;
  IF v_itens IS NULL THEN
    RETURN;
  END IF;
  UPDATE kaldo_fin.titulo_pagar
     SET observacao = left(concat_ws(' ', NULLIF(observacao, ''), 'Itens: ' || replace(v_itens, ';', ',') || ';'), 1024)
   WHERE sequencial_nota_entrada = sequencial_nota;
END
$function$;

GRANT EXECUTE ON FUNCTION kaldo_fin_pkg_titulo_pagar.apagar_itens_obs_titulo(numeric) TO kaldo_user;
GRANT EXECUTE ON FUNCTION kaldo_fin_pkg_titulo_pagar.concatena_itens_obs_titulo(numeric) TO kaldo_user;
