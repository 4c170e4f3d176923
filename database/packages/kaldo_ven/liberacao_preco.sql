-- A price release lets a product be sold below its table price: users write
-- releases only through these routines; a new or changed release is checked
-- against the session user's right first (the bands of KALDO_VEN.FAIXA_LIBERACAO_PRECO_USER and
-- KALDO_RH.FUNCIONARIO.PERMITE_PREC_FORA_FX_LIBERACAO) and run as their owner.

-- Refuses a release the user may not make: a discount (table price less the
-- released price, as an amount for a "V" band, else as a percentage of the
-- table price, both to two places as the screens round them) that the user's
-- bands do not hold, for a user without the out-of-band permission, or a
-- release marked out of band by a user without it. The list's bands hold it
-- when any one does; the sheet's (p_agrupada) when the last of the bands
-- grouped by type, by their lowest minimum, does, as each screen decides.
CREATE OR REPLACE FUNCTION kaldo_ven.confere_liberacao_preco(p_preco_anterior numeric, p_preco_liberado numeric,
                                                            p_liberado_preco_fora_alcada numeric,
                                                            p_agrupada boolean)
 RETURNS void
 LANGUAGE plpgsql
 STABLE SECURITY DEFINER
 SET search_path TO 'pg_catalog', 'pg_temp'
AS $function$
DECLARE
  permite numeric;
  valor numeric;
  percentual numeric;
  dentro boolean;
BEGIN
  SELECT COALESCE(max(f.permite_prec_fora_fx_liberacao), 0) INTO permite
    FROM kaldo_rh.funcionario f WHERE f.username = trim(upper(session_user));
  IF permite <> 0 THEN
    RETURN;
  END IF;
  IF COALESCE(p_liberado_preco_fora_alcada, 0) <> 0 THEN
    RAISE EXCEPTION 'Usuário não tem permissão para liberação de preço.' USING ERRCODE = '42501';
  END IF;
  IF COALESCE(p_preco_liberado, 0) >= COALESCE(p_preco_anterior, 0) THEN
    RETURN;
  END IF;
  valor := COALESCE(p_preco_anterior, 0) - COALESCE(p_preco_liberado, 0);
  percentual := valor * 100 / NULLIF(p_preco_anterior, 0);
  -- A half at the third place may round either way on the screen (binary
  -- floating point): both neighbours count, so no tie refuses what it passed.
  WITH faixas AS (
    SELECT l.percentual_minimo minimo, l.percentual_maximo maximo, l.tipo_faixa
      FROM kaldo_ven.faixa_liberacao_preco l
      JOIN kaldo_ven.faixa_liberacao_preco_user u ON u.id_faixa_liberacao_preco = l.id_faixa_liberacao_preco
     WHERE trim(u.usuario) = trim(upper(session_user))),
  decidem AS (
    SELECT minimo, maximo, tipo_faixa FROM faixas WHERE NOT p_agrupada
    UNION ALL
    (SELECT min(minimo), max(maximo), tipo_faixa FROM faixas WHERE p_agrupada
      GROUP BY tipo_faixa ORDER BY 1 DESC, tipo_faixa DESC LIMIT 1))
  SELECT bool_or(round(d, 2) BETWEEN minimo AND maximo OR ceil(d * 100 - 0.5) / 100 BETWEEN minimo AND maximo)
    INTO dentro
    FROM (SELECT minimo, maximo, CASE WHEN tipo_faixa = 'V' THEN valor ELSE percentual END d FROM decidem) x;
  IF NOT COALESCE(dentro, false) THEN
    RAISE EXCEPTION 'Usuário não tem permissão para liberação de preço.' USING ERRCODE = '42501';
  END IF;
END
$function$;

-- The list's new release (its insert statement's columns, in order).
CREATE OR REPLACE FUNCTION kaldo_ven.insere_liberacao_preco(
    p_id_liberacao_preco numeric, p_codigo_cliente numeric, p_codigo_empresa numeric, p_codigo_representante numeric,
    p_sequencial_tabela_preco numeric, p_sequencial_condicao_pagamento numeric, p_sequencial_produto numeric,
    p_preco_anterior numeric, p_preco_liberado numeric, p_data_vencimento timestamp, p_comissao numeric,
    p_altera_comissao numeric, p_preco_custo_anterior numeric, p_preco_custo_liberado numeric,
    p_altera_preco_custo numeric, p_venda_liberada numeric, p_liberado_preco_fora_alcada numeric,
    p_peso_minimo_liberacao numeric, p_rede numeric, p_sequencial_item_pedido numeric)
 RETURNS void
 LANGUAGE plpgsql
 SECURITY DEFINER
 SET search_path TO 'pg_catalog', 'pg_temp'
AS $function$
BEGIN
  PERFORM kaldo_ven.confere_liberacao_preco(p_preco_anterior, p_preco_liberado, p_liberado_preco_fora_alcada, false);
  INSERT INTO kaldo_ven.liberacao_preco
    (id_liberacao_preco, codigo_cliente, codigo_empresa, codigo_representante, sequencial_tabela_preco,
     sequencial_condicao_pagamento, sequencial_produto, preco_anterior, preco_liberado, data_vencimento, comissao,
     altera_comissao, preco_custo_anterior, preco_custo_liberado, altera_preco_custo, venda_liberada,
     liberado_preco_fora_alcada, peso_minimo_liberacao, rede, sequencial_item_pedido)
  VALUES
    (p_id_liberacao_preco, p_codigo_cliente, p_codigo_empresa, p_codigo_representante, p_sequencial_tabela_preco,
     p_sequencial_condicao_pagamento, p_sequencial_produto, p_preco_anterior, p_preco_liberado, p_data_vencimento,
     p_comissao, p_altera_comissao, p_preco_custo_anterior, p_preco_custo_liberado, p_altera_preco_custo,
     p_venda_liberada, p_liberado_preco_fora_alcada, p_peso_minimo_liberacao, p_rede, p_sequencial_item_pedido);
END
$function$;

-- An edit of a release: the stored table price (an edit never changes it)
-- decides the discount.
CREATE OR REPLACE FUNCTION kaldo_ven.altera_liberacao_preco(
    p_id_liberacao_preco numeric, p_preco_liberado numeric, p_preco_custo_liberado numeric,
    p_altera_preco_custo numeric, p_altera_comissao numeric, p_comissao numeric, p_venda_liberada numeric,
    p_liberado_preco_fora_alcada numeric, p_peso_minimo_liberacao numeric, p_rede numeric)
 RETURNS void
 LANGUAGE plpgsql
 SECURITY DEFINER
 SET search_path TO 'pg_catalog', 'pg_temp'
AS $function$
BEGIN
  PERFORM kaldo_ven.confere_liberacao_preco(
    (SELECT l.preco_anterior FROM kaldo_ven.liberacao_preco l WHERE l.id_liberacao_preco = p_id_liberacao_preco),
    p_preco_liberado, p_liberado_preco_fora_alcada, false);
  UPDATE kaldo_ven.liberacao_preco
     SET preco_liberado = p_preco_liberado,
         preco_custo_liberado = p_preco_custo_liberado,
         altera_preco_custo = p_altera_preco_custo,
         altera_comissao = p_altera_comissao,
         comissao = p_comissao,
         venda_liberada = p_venda_liberada,
         liberado_preco_fora_alcada = p_liberado_preco_fora_alcada,
         peso_minimo_liberacao = p_peso_minimo_liberacao,
         rede = p_rede
   WHERE id_liberacao_preco = p_id_liberacao_preco;
END
$function$;

-- Deleting a release only narrows what may be sold: no right is asked, as the
-- screens ask none.
CREATE OR REPLACE FUNCTION kaldo_ven.exclui_liberacao_preco(p_id_liberacao_preco numeric)
 RETURNS void
 LANGUAGE plpgsql
 SECURITY DEFINER
 SET search_path TO 'pg_catalog', 'pg_temp'
AS $function$
BEGIN
  DELETE FROM kaldo_ven.liberacao_preco WHERE id_liberacao_preco = p_id_liberacao_preco;
END
$function$;

-- The sheet's saved row: the releases of the choice covering both dates take
-- the row's values and period, or a release is inserted; nothing when the
-- released price is 0.
CREATE OR REPLACE FUNCTION kaldo_ven.grava_liberacao_preco_planilha(
    p_id_liberacao_preco numeric, p_cliente numeric, p_empresa numeric, p_representante numeric,
    p_tabela_preco numeric, p_condicao_pagamento numeric, p_sequencial_produto numeric, p_preco_anterior numeric,
    p_preco_liberado numeric, p_peso_minimo_liberacao numeric, p_data_vencimento timestamp,
    p_data_vencimento_final timestamp, p_comissao numeric, p_altera_comissao numeric, p_rede numeric,
    p_venda_liberada numeric, p_liberado_preco_fora_alcada numeric)
 RETURNS void
 LANGUAGE plpgsql
 SECURITY DEFINER
 SET search_path TO 'pg_catalog', 'pg_temp'
AS $function$
BEGIN
  IF p_preco_liberado = 0 THEN
    RETURN;
  END IF;
  PERFORM kaldo_ven.confere_liberacao_preco(p_preco_anterior, p_preco_liberado, p_liberado_preco_fora_alcada, true);
  UPDATE kaldo_ven.liberacao_preco l
     SET preco_anterior = p_preco_anterior,
         preco_liberado = p_preco_liberado,
         peso_minimo_liberacao = CASE WHEN p_rede = 1 THEN NULL ELSE p_peso_minimo_liberacao END,
         data_vencimento = p_data_vencimento,
         data_vencimento_final = p_data_vencimento_final,
         comissao = p_comissao,
         altera_comissao = p_altera_comissao,
         rede = p_rede,
         venda_liberada = p_venda_liberada,
         liberado_preco_fora_alcada = p_liberado_preco_fora_alcada
   WHERE l.sequencial_produto = p_sequencial_produto
     AND l.codigo_empresa = p_empresa AND l.codigo_representante = p_representante AND l.codigo_cliente = p_cliente
     AND l.sequencial_tabela_preco = p_tabela_preco AND COALESCE(l.sequencial_condicao_pagamento, 0) = p_condicao_pagamento
     AND p_data_vencimento BETWEEN l.data_vencimento AND COALESCE(l.data_vencimento_final, l.data_vencimento)
     AND p_data_vencimento_final BETWEEN l.data_vencimento AND COALESCE(l.data_vencimento_final, l.data_vencimento);
  IF NOT FOUND THEN
    INSERT INTO kaldo_ven.liberacao_preco (id_liberacao_preco, codigo_cliente, codigo_empresa, codigo_representante,
           sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_produto, preco_anterior, preco_liberado,
           peso_minimo_liberacao, data_vencimento, data_vencimento_final, comissao, altera_comissao, rede, venda_liberada,
           liberado_preco_fora_alcada)
    VALUES (p_id_liberacao_preco, p_cliente, p_empresa, p_representante, p_tabela_preco,
            NULLIF(p_condicao_pagamento, 0), p_sequencial_produto, p_preco_anterior, p_preco_liberado,
            CASE WHEN p_rede = 1 THEN NULL ELSE p_peso_minimo_liberacao END, p_data_vencimento, p_data_vencimento_final,
            p_comissao, p_altera_comissao, p_rede, p_venda_liberada, p_liberado_preco_fora_alcada);
  END IF;
END
$function$;

-- The sheet's deleted row: the releases of the choice covering both dates.
CREATE OR REPLACE FUNCTION kaldo_ven.exclui_liberacao_preco_planilha(
    p_sequencial_produto numeric, p_empresa numeric, p_cliente numeric, p_representante numeric,
    p_tabela_preco numeric, p_condicao_pagamento numeric, p_data_vencimento timestamp,
    p_data_vencimento_final timestamp)
 RETURNS void
 LANGUAGE plpgsql
 SECURITY DEFINER
 SET search_path TO 'pg_catalog', 'pg_temp'
AS $function$
BEGIN
  DELETE FROM kaldo_ven.liberacao_preco l
   WHERE l.sequencial_produto = p_sequencial_produto
     AND l.codigo_empresa = p_empresa AND l.codigo_representante = p_representante AND l.codigo_cliente = p_cliente
     AND l.sequencial_tabela_preco = p_tabela_preco AND COALESCE(l.sequencial_condicao_pagamento, 0) = p_condicao_pagamento
     AND p_data_vencimento BETWEEN l.data_vencimento AND COALESCE(l.data_vencimento_final, l.data_vencimento)
     AND p_data_vencimento_final BETWEEN l.data_vencimento AND COALESCE(l.data_vencimento_final, l.data_vencimento);
END
$function$;

DO $$
DECLARE f regprocedure;
BEGIN
  FOR f IN SELECT p.oid::regprocedure FROM pg_proc p
            WHERE p.pronamespace = 'kaldo_ven'::regnamespace
              AND p.proname IN ('confere_liberacao_preco', 'insere_liberacao_preco',
                                'altera_liberacao_preco', 'exclui_liberacao_preco', 'grava_liberacao_preco_planilha',
                                'exclui_liberacao_preco_planilha') LOOP
    EXECUTE format('ALTER FUNCTION %s OWNER TO kaldo_rotinas', f);
    EXECUTE format('REVOKE ALL ON FUNCTION %s FROM PUBLIC', f);
    EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO kaldo_user', f);
  END LOOP;
END $$;
-- What the owner needs: the user's bands and permission, and the releases.
GRANT SELECT (username, permite_prec_fora_fx_liberacao) ON kaldo_rh.funcionario TO kaldo_rotinas;
GRANT SELECT ON kaldo_ven.faixa_liberacao_preco, kaldo_ven.faixa_liberacao_preco_user TO kaldo_rotinas;
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_ven.liberacao_preco TO kaldo_rotinas;
