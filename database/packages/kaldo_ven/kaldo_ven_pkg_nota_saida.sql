CREATE SCHEMA kaldo_ven_pkg_nota_saida;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_nota_saida TO kaldo_user;

-- One note of a customer for a load list: its electronic document (in
-- typing), the note ('G', generated) and a receivable title numbered after
-- the order until the note number is known.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_nota_saida.cria_nota(p_pedido numeric, p_cliente numeric, p_valor numeric, p_data timestamp without time zone, p_origem character varying)
 RETURNS numeric
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_pedido record;
  v_nota numeric := nextval('kaldo_mat.sq_nota_saida');
  v_nf numeric := nextval('kaldo_nfe.sq_nota_fiscal');
  v_numero numeric;
  v_titulo numeric;
BEGIN
  SELECT p.*, r.sequencial_transportadora transportadora
    INTO v_pedido
    FROM kaldo_ven.pedido p JOIN kaldo_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio
   WHERE p.sequencial_pedido = p_pedido;
  v_numero := kaldo_ven_pkg_nota_saida.proximo_numero_nota(v_pedido.codigo_empresa);
  INSERT INTO kaldo_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, especie, serie, numero_documento,
              id_modelo_documento, codigo_entidade_dest, nome_dest, data_emissao)
  SELECT v_nf, 'D', 1, 'NF-e', '1', v_numero, 1, c.id_entidade, c.razao_social, p_data
    FROM kaldo_fin.cliente c WHERE c.codigo_cliente = p_cliente;
  INSERT INTO kaldo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio, codigo_empresa,
              codigo_cliente, sequencial_pedido, sequencial_transportadora, numero_nota, origem, situacao, data_saida,
              valor_total, id_especie_cobranca)
  VALUES (v_nota, v_nf, v_pedido.sequencial_romaneio, v_pedido.codigo_empresa, p_cliente, p_pedido,
          v_pedido.transportadora, v_numero, p_origem, 'G', p_data, p_valor, v_pedido.id_especie_cobranca);
  IF COALESCE(v_pedido.tipo_cobranca, '') IN ('CO', 'CA') THEN
    v_titulo := nextval('kaldo_fin.sq_titulo_receber');
    INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, sequencial_pedido,
                valor, valor_icmsst_antecipado, data_vencimento, id_especie_cobranca, sequencial_conta_corrente,
                sequencial_nota_saida)
    SELECT v_titulo, concat(v_pedido.numero_pedido, '-1'), v_pedido.codigo_empresa, p_pedido, p_valor, 0,
           p_data + interval '28 days', v_pedido.id_especie_cobranca,
           (SELECT min(ce.sequencial_conta_corrente) FROM kaldo_fin.conta_corrente_especie ce
             WHERE ce.id_especie_cobranca = v_pedido.id_especie_cobranca
               AND ce.codigo_empresa = v_pedido.codigo_empresa), v_nota;
    INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
    VALUES (v_titulo, v_nota);
  END IF;
  RETURN v_nota;
END $function$;

-- The company's current invoicing date: under date control the latest day
-- opened and not closed, otherwise (or with none open) today.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_nota_saida.data_faturamento(p_codigo_empresa numeric)
 RETURNS timestamp without time zone
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(
    (SELECT max(c.data_faturamento)
       FROM kaldo_fis.controle_data_faturamento c
       JOIN kaldo_ven.parametros p ON p.codigo_empresa = c.codigo_empresa
      WHERE c.codigo_empresa = p_codigo_empresa
        AND COALESCE(p.ativar_controle_dt_faturamento, 0) = 1
        AND c.situacao = 'A'),
    date_trunc('day', LOCALTIMESTAMP(0)))::timestamp(0)
$function$;

-- Undoes the invoice of a load list and its children. The NF-e numbers of
-- its notes go back to the company's counter while it still stands at the
-- highest of them (no other note numbered since), under the counter's lock;
-- the rest are kept in KALDO_MAT.INUTILIZACAO_NFE for the range
-- invalidation and returned as text ("24001, 24003"), empty when none.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_nota_saida.desfazer_faturamento(p_sequencial_romaneio numeric)
 RETURNS text
 LANGUAGE sql
AS $function$
  SELECT kaldo_ven_pkg_nota_saida.desfazer_faturamento(p_sequencial_romaneio, NULL::numeric)
$function$;

-- The same rule for one order of the load list (all its orders when
-- p_sequencial_pedido is null).
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_nota_saida.desfazer_faturamento(p_sequencial_romaneio numeric, p_sequencial_pedido numeric)
 RETURNS text
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_notas numeric[];
  v_empresa record;
  v_ultimo numeric;
  v_numeros numeric[];
  v_faixa record;
  v_sobra text[] := '{}';
BEGIN
  SELECT array_agg(n.sequencial_nota_saida) INTO v_notas
    FROM kaldo_mat.nota_saida n
    JOIN kaldo_ven.romaneio r ON r.sequencial_romaneio = n.sequencial_romaneio
   WHERE COALESCE(r.sequencial_romaneio_mestre, r.sequencial_romaneio) = p_sequencial_romaneio
     AND (p_sequencial_pedido IS NULL OR n.sequencial_pedido = p_sequencial_pedido);
  IF v_notas IS NOT NULL THEN
    FOR v_empresa IN
      SELECT n.codigo_empresa, COALESCE(f.serie, n.serie, '1') serie,
             array_agg(DISTINCT n.numero_nota ORDER BY n.numero_nota DESC) numeros
        FROM kaldo_mat.nota_saida n
        LEFT JOIN kaldo_nfe.nota_fiscal f ON f.id_nota_fiscal = n.id_nota_fiscal
       WHERE n.sequencial_nota_saida = ANY (v_notas) AND n.numero_nota IS NOT NULL
       GROUP BY 1, 2 ORDER BY 1, 2
    LOOP
      v_numeros := v_empresa.numeros;
      SELECT c.ultimo_numero INTO v_ultimo FROM kaldo_mat.contador_numero_nfe c
       WHERE c.codigo_empresa = v_empresa.codigo_empresa AND c.tipo = 'NS' FOR UPDATE;
      -- From the top down, while the counter stands at one of these numbers.
      WHILE v_ultimo IS NOT NULL AND array_length(v_numeros, 1) > 0 AND v_numeros[1] = v_ultimo LOOP
        v_ultimo := v_ultimo - 1;
        v_numeros := v_numeros[2:];
      END LOOP;
      UPDATE kaldo_mat.contador_numero_nfe SET ultimo_numero = v_ultimo
       WHERE codigo_empresa = v_empresa.codigo_empresa AND tipo = 'NS' AND ultimo_numero <> v_ultimo;
      -- What is left, in runs of consecutive numbers.
      FOR v_faixa IN
        SELECT min(x.numero) inicial, max(x.numero) final
          FROM (SELECT u.numero, u.numero - row_number() OVER (ORDER BY u.numero) grupo
                  FROM unnest(v_numeros) u(numero)) x
         GROUP BY x.grupo ORDER BY 1
      LOOP
        INSERT INTO kaldo_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, motivo,
                    codigo_empresa, indicador_operacao)
        VALUES (nextval('kaldo_mat.sq_inutilizacao_nfe'), v_empresa.serie, v_faixa.inicial, v_faixa.final,
                concat('Faturamento do Romaneio ', p_sequencial_romaneio, ' desfeito'),
                v_empresa.codigo_empresa, 1);
      END LOOP;
      SELECT v_sobra || array_agg(u.numero::text ORDER BY u.numero) INTO v_sobra FROM unnest(v_numeros) u(numero);
    END LOOP;
    UPDATE kaldo_ven.item_pedido_lote SET distribuido = 0, id_item_saida_produto = NULL
     WHERE id_item_saida_produto IN (SELECT id_item_saida_produto FROM kaldo_ven.item_saida_produto
                                      WHERE sequencial_nota_saida = ANY (v_notas));
    DELETE FROM kaldo_ven.item_saida_produto WHERE sequencial_nota_saida = ANY (v_notas);
    DELETE FROM kaldo_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = ANY (v_notas);
    DELETE FROM kaldo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber IN
      (SELECT sequencial_titulo_receber FROM kaldo_fin.titulo_receber WHERE sequencial_nota_saida = ANY (v_notas));
    DELETE FROM kaldo_fin.titulo_receber WHERE sequencial_nota_saida = ANY (v_notas);
    DELETE FROM kaldo_fin.titulo_pagar WHERE sequencial_nota_saida = ANY (v_notas);
    DELETE FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal IN
      (SELECT id_nota_fiscal FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = ANY (v_notas));
    DELETE FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = ANY (v_notas);
  END IF;
  UPDATE kaldo_ven.pedido p SET situacao = 'A'
    FROM kaldo_ven.romaneio r
   WHERE r.sequencial_romaneio = p.sequencial_romaneio AND p.situacao = 'F'
     AND COALESCE(r.sequencial_romaneio_mestre, r.sequencial_romaneio) = p_sequencial_romaneio
     AND (p_sequencial_pedido IS NULL OR p.sequencial_pedido = p_sequencial_pedido);
  RETURN array_to_string(v_sobra, ', ');
END $function$;

-- Invoices the approved orders of one load list (not its children: the
-- caller walks them), one note per order; the date defaults to today.
-- The load list's row is locked first and its orders read only then: a
-- second workstation invoicing the same list waits for the first run's
-- commit and finds its orders invoiced. Every run takes the load list before
-- the company's note counter, so two runs never wait on each other in turn.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_nota_saida.faturamento(p_sequencial_romaneio numeric, p_data timestamp without time zone DEFAULT NULL::timestamp without time zone)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_data timestamp(0) := COALESCE(p_data, LOCALTIMESTAMP(0));
  v_pedido record;
  v_nota numeric;
  v_manual varchar;
BEGIN
  SELECT r.distribuir INTO v_manual FROM kaldo_ven.romaneio r
   WHERE r.sequencial_romaneio = p_sequencial_romaneio FOR UPDATE;
  FOR v_pedido IN
    SELECT p.sequencial_pedido, p.codigo_cliente,
           (SELECT COALESCE(sum(COALESCE(i.quantidade_faturar, 0) * COALESCE(i.valor_unitario, 0)), 0)
              FROM kaldo_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido) valor
      FROM kaldo_ven.pedido p
     WHERE p.sequencial_romaneio = p_sequencial_romaneio AND p.situacao = 'A'
     ORDER BY p.sequencial_pedido
  LOOP
    v_nota := kaldo_ven_pkg_nota_saida.cria_nota(v_pedido.sequencial_pedido, v_pedido.codigo_cliente,
                                                 v_pedido.valor, v_data, 'A');
    -- A load list distributed by hand gets its notes' items in the note-generation
    -- dialog; until then its notes are empty headers.
    IF v_manual IS DISTINCT FROM 'C' THEN
      INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto,
                  sequencial_nota_saida, sequencial_item_pedido, sequencial_produto, quantidade)
      SELECT x.chave, v_nota, x.sequencial_item_pedido, x.sequencial_produto, x.quantidade_faturar
        FROM (SELECT nextval('kaldo_ven.sq_item_saida_produto') chave, i.sequencial_item_pedido, i.sequencial_produto,
                     i.quantidade_faturar
                FROM kaldo_ven.item_pedido i WHERE i.sequencial_pedido = v_pedido.sequencial_pedido
               ORDER BY i.sequencial_item_pedido) x;
    END IF;
    UPDATE kaldo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = v_pedido.sequencial_pedido;
  END LOOP;
END $function$;

-- A container invoiced in advance: the chosen note is tied to the load
-- list's first approved order and the approved orders count as invoiced.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_nota_saida.faturamento_antecipado(p_sequencial_romaneio numeric, p_nota_antecipada numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_pedido numeric;
BEGIN
  IF EXISTS (SELECT 1 FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = p_nota_antecipada
                AND sequencial_pedido_faturado IS NOT NULL) THEN
    RAISE EXCEPTION 'A nota % já está vinculada a um pedido faturado.', p_nota_antecipada;
  END IF;
  SELECT min(sequencial_pedido) INTO v_pedido FROM kaldo_ven.pedido
   WHERE sequencial_romaneio = p_sequencial_romaneio AND situacao = 'A';
  IF v_pedido IS NULL THEN
    RAISE EXCEPTION 'O romaneio % não possui pedidos aprovados.', p_sequencial_romaneio;
  END IF;
  UPDATE kaldo_mat.nota_saida SET sequencial_pedido_faturado = v_pedido, sequencial_romaneio = p_sequencial_romaneio
   WHERE sequencial_nota_saida = p_nota_antecipada;
  UPDATE kaldo_ven.pedido SET situacao = 'F'
   WHERE sequencial_romaneio = p_sequencial_romaneio AND situacao = 'A';
END $function$;

-- The notes of the carcass buyers of a load list's orders, one per
-- distribution row (origin 'M'), each with a payable commission title.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_nota_saida.gera_nota_marchant(p_sequencial_romaneio numeric, p_data timestamp without time zone)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_dist record;
  v_nota numeric;
BEGIN
  FOR v_dist IN
    SELECT d.id_distribuicao_marchant, d.sequencial_pedido, d.codigo_cliente,
           (SELECT COALESCE(sum(COALESCE(i.quantidade, 0) * COALESCE(i.valor_unitario, 0)), 0)
              FROM kaldo_ven.distribuicao_marchant_item i
             WHERE i.id_distribuicao_marchant = d.id_distribuicao_marchant) valor
      FROM kaldo_ven.distribuicao_marchant d
      JOIN kaldo_ven.pedido p ON p.sequencial_pedido = d.sequencial_pedido
     WHERE p.sequencial_romaneio = p_sequencial_romaneio
     ORDER BY d.id_distribuicao_marchant
  LOOP
    v_nota := kaldo_ven_pkg_nota_saida.cria_nota(v_dist.sequencial_pedido, v_dist.codigo_cliente, v_dist.valor,
                                                 COALESCE(p_data, LOCALTIMESTAMP(0)), 'M');
    INSERT INTO kaldo_ven.item_saida_produto (id_item_saida_produto,
                sequencial_nota_saida, sequencial_produto, quantidade)
    SELECT x.chave, v_nota, x.sequencial_produto, x.quantidade
      FROM (SELECT nextval('kaldo_ven.sq_item_saida_produto') chave, i.sequencial_produto, i.quantidade
              FROM kaldo_ven.distribuicao_marchant_item i
             WHERE i.id_distribuicao_marchant = v_dist.id_distribuicao_marchant
             ORDER BY i.id_distribuicao_marchant_item) x;
    INSERT INTO kaldo_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, sequencial_nota_saida)
    VALUES (nextval('kaldo_fin.sq_titulo_pagar'), concat(v_dist.sequencial_pedido, '-1'), v_nota);
  END LOOP;
END $function$;

-- The next note number of a company, counted in KALDO_MAT.CONTADOR_NUMERO_NFE.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_nota_saida.proximo_numero_nota(p_codigo_empresa numeric)
 RETURNS numeric
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_numero numeric;
BEGIN
  UPDATE kaldo_mat.contador_numero_nfe SET ultimo_numero = ultimo_numero + 1
   WHERE codigo_empresa = p_codigo_empresa AND tipo = 'NS'
  RETURNING ultimo_numero INTO v_numero;
  IF NOT FOUND THEN
    v_numero := 1;
    INSERT INTO kaldo_mat.contador_numero_nfe (codigo_empresa, tipo, ultimo_numero)
    VALUES (p_codigo_empresa, 'NS', v_numero);
  END IF;
  RETURN v_numero;
END $function$;

CREATE OR REPLACE FUNCTION kaldo_ven_pkg_nota_saida.tributacao(p_sequencial_nota_saida numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM kaldo_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota_saida) THEN
    RAISE EXCEPTION 'Nota % não encontrada.', p_sequencial_nota_saida;
  END IF;
END $function$;

-- Net and gross weight of a note from its items' weights; a weighed item
-- counts the sum of its weighings. Commits nothing of its own.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_nota_saida.calcula_peso_b(p_sequencial_nota_saida numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_peso numeric;
BEGIN
  SELECT COALESCE(sum(COALESCE((SELECT sum(l.peso) FROM kaldo_ven.item_saida_produto_lote l
                                 WHERE l.id_item_saida_produto = i.id_item_saida_produto), i.peso, 0)), 0)
    INTO v_peso
    FROM kaldo_ven.item_saida_produto i
   WHERE i.sequencial_nota_saida = p_sequencial_nota_saida;
  UPDATE kaldo_mat.nota_saida
     SET peso_liquido = v_peso, peso_bruto = v_peso
   WHERE sequencial_nota_saida = p_sequencial_nota_saida;
END $function$;

-- The note's titles: one per instalment of the payment condition, the
-- note's total split to the cent with the rest on the last, numbered after
-- the note ("number-n") and linked to the note and its order. The caller's
-- block commits.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_nota_saida.gera_titulo(p_sequencial_nota_saida numeric, p_agente numeric,
  p_especie numeric, p_condicao numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_nota record;
  v_parcela record;
  v_quantidade integer;
  v_n integer := 0;
  v_soma numeric := 0;
  v_valor numeric;
  v_titulo numeric;
BEGIN
  SELECT n.* INTO v_nota FROM kaldo_mat.nota_saida n WHERE n.sequencial_nota_saida = p_sequencial_nota_saida;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota % não encontrada.', p_sequencial_nota_saida;
  END IF;
  SELECT count(*) INTO v_quantidade FROM kaldo_ven.parcela_condicao WHERE sequencial_condicao_pagamento = p_condicao;
  IF v_quantidade = 0 THEN
    RAISE EXCEPTION 'Condição de pagamento % sem parcelas.', p_condicao;
  END IF;
  FOR v_parcela IN SELECT p.* FROM kaldo_ven.parcela_condicao p WHERE p.sequencial_condicao_pagamento = p_condicao
                    ORDER BY p.quantidade_dias, p.sequencial_parcela_condicao LOOP
    v_n := v_n + 1;
    IF v_n < v_quantidade THEN
      v_valor := trunc(COALESCE(v_nota.valor_total, 0) * COALESCE(v_parcela.percentual, 100.0 / v_quantidade) / 100, 2);
    ELSE
      v_valor := COALESCE(v_nota.valor_total, 0) - v_soma;
    END IF;
    v_soma := v_soma + v_valor;
    v_titulo := nextval('kaldo_fin.sq_titulo_receber');
    INSERT INTO kaldo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente,
                sequencial_pedido, sequencial_nota_saida, valor, data_emissao, data_vencimento,
                data_vencimento_original, id_especie_cobranca, codigo_representante, parcela, origem)
    VALUES (v_titulo, concat(v_nota.nota_saida, '-', v_n), v_nota.codigo_empresa, v_nota.codigo_cliente,
            v_nota.sequencial_pedido, p_sequencial_nota_saida, v_valor, v_nota.data_emissao,
            v_nota.data_emissao + make_interval(days => COALESCE(v_parcela.quantidade_dias, 0)::integer),
            v_nota.data_emissao + make_interval(days => COALESCE(v_parcela.quantidade_dias, 0)::integer),
            p_especie, p_agente, v_n, 'F');
    INSERT INTO kaldo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
                sequencial_pedido)
    VALUES (v_titulo, p_sequencial_nota_saida, v_nota.sequencial_pedido);
  END LOOP;
END $function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_nota_saida TO kaldo_user;
