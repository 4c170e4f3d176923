-- Routines the invoiced-notes screen and its print layouts call.

-- Oracle's INSTR for one character or text: the 1-based position, 0 when absent.
CREATE OR REPLACE FUNCTION kaldo.pos(p_busca text, p_texto text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT strpos(COALESCE(p_texto, ''), p_busca)::numeric $$;

-- The natures of operation of a note: the distinct operation codes of its
-- taxation rows joined by "/" in code order, and their descriptions likewise.
CREATE OR REPLACE FUNCTION kaldo_ven.codigo_natureza(p_sequencial_nota_saida numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(c::text, '/' ORDER BY c)
    FROM (SELECT DISTINCT t.codigo_natureza_operacao c
            FROM kaldo_fis.tributacao_saida t
           WHERE t.sequencial_nota_saida = p_sequencial_nota_saida
             AND t.codigo_natureza_operacao IS NOT NULL) x
$$;
CREATE OR REPLACE FUNCTION kaldo_ven.descricao_natureza(p_sequencial_nota_saida numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(n.descricao, '/' ORDER BY x.c)
    FROM (SELECT DISTINCT t.codigo_natureza_operacao c
            FROM kaldo_fis.tributacao_saida t
           WHERE t.sequencial_nota_saida = p_sequencial_nota_saida) x
    JOIN kaldo_mat.natureza_operacao n ON n.codigo_natureza_operacao = x.c
$$;

-- Tax substitution of a note: the base and the tax of its ICMS rows of
-- taxation type 2; 0 when it has none.
CREATE OR REPLACE FUNCTION kaldo_fis.base_icms_substituicao(p_sequencial_nota_saida numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(t.base), 0) FROM kaldo_fis.tributacao_saida t
   WHERE t.sequencial_nota_saida = p_sequencial_nota_saida AND t.tipo_imposto = 1 AND t.tipo_tributacao = 2
$$;
CREATE OR REPLACE FUNCTION kaldo_fis.valor_icms_substituicao(p_sequencial_nota_saida numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(t.valor), 0) FROM kaldo_fis.tributacao_saida t
   WHERE t.sequencial_nota_saida = p_sequencial_nota_saida AND t.tipo_imposto = 1 AND t.tipo_tributacao = 2
$$;

-- The purchase batches of an outgoing item, in batch order, joined by ", ".
CREATE SCHEMA IF NOT EXISTS kaldo_ven_pkg_item_saida_produto;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_item_saida_produto TO kaldo_user;
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_item_saida_produto.lote_compra(p_sequencial_item_saida_produto numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(l.lote, ', ' ORDER BY l.lote)
    FROM kaldo_ven.item_saida_produto_lote l
   WHERE l.sequencial_item_saida_produto = p_sequencial_item_saida_produto
$$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_item_saida_produto TO kaldo_user;

-- The next NF-e number of a company and kind ("NS" outgoing notes): the
-- counter row is created at 0 when missing and advanced under its row lock,
-- so two sessions never get one number. The number belongs to the caller's
-- transaction: in autocommit it is used up at once, whatever the caller does
-- with it afterwards.
CREATE OR REPLACE FUNCTION kaldo_mat.gerar_numero_nfe(p_codigo_empresa numeric, p_tipo varchar) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v_numero numeric;
BEGIN
  INSERT INTO kaldo_mat.contador_numero_nfe (codigo_empresa, tipo, ultimo_numero)
  VALUES (p_codigo_empresa, p_tipo, 0)
  ON CONFLICT (codigo_empresa, tipo) DO NOTHING;
  UPDATE kaldo_mat.contador_numero_nfe
     SET ultimo_numero = ultimo_numero + 1
   WHERE codigo_empresa = p_codigo_empresa AND tipo = p_tipo
  RETURNING ultimo_numero INTO v_numero;
  RETURN v_numero;
END $$;
GRANT EXECUTE ON FUNCTION kaldo_mat.gerar_numero_nfe(numeric, varchar) TO kaldo_user;

-- After-print blocks of the outgoing-invoice layouts. They run inside the
-- note's numbering transaction and commit nothing: the layout commits once
-- after the last of them (or rolls everything back with the number).
CREATE SCHEMA IF NOT EXISTS kaldo_mat_pkg_nota_impressa;
GRANT USAGE ON SCHEMA kaldo_mat_pkg_nota_impressa TO kaldo_user;

-- A title number carried over to the note number: the new number followed by
-- the old number's part from its "-" on; a number without "-" becomes the new
-- number alone.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_impressa.numero_titulo(p_nota numeric, p_numero_antigo varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN kaldo.pos('-', p_numero_antigo) > 0
              THEN concat(trunc(p_nota)::text, substr(p_numero_antigo, kaldo.pos('-', p_numero_antigo)::int))
              ELSE trunc(p_nota)::text END
$$;

-- Renumbers the order's titles linked to the note or to no note; with
-- p_so_sem_adiantamento only links that are not advance titles.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_impressa.renumera_titulos(p_nota numeric, p_sequencial_pedido numeric,
    p_sequencial_nota_saida numeric, p_so_sem_adiantamento boolean) RETURNS void
LANGUAGE sql AS $$
  UPDATE kaldo_fin.titulo_receber t
     SET numero_titulo = kaldo_mat_pkg_nota_impressa.numero_titulo(p_nota, t.numero_titulo)
   WHERE t.sequencial_titulo_receber IN (
         SELECT r.sequencial_titulo_receber
           FROM kaldo_fin.relacionamento_titulo_receber r
          WHERE r.sequencial_pedido = p_sequencial_pedido
            AND (r.sequencial_nota_saida = p_sequencial_nota_saida OR r.sequencial_nota_saida IS NULL)
            AND (NOT p_so_sem_adiantamento OR COALESCE(r.titulo_adiantamento, 0) = 0))
$$;

CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_impressa.atualiza_nota_c(p_serie varchar, p_especie varchar,
    p_nota numeric, p_sequencial_nota_saida numeric, p_sequencial_pedido numeric, p_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE kaldo_mat.nota_saida
     SET situacao = 'I', serie = p_serie, especie = p_especie, nota_saida = p_nota
   WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  UPDATE kaldo_ven.pedido SET data_impressao_nota = LOCALTIMESTAMP(0)
   WHERE sequencial_pedido = p_sequencial_pedido;
  PERFORM kaldo_mat_pkg_nota_impressa.renumera_titulos(p_nota, p_sequencial_pedido, p_sequencial_nota_saida, false);
  UPDATE kaldo_mat.nota_saida_sequencia SET sequencia_nota = p_nota WHERE codigo_empresa = p_empresa;
  UPDATE kaldo_ven.conta_corrente_entidade SET documento = trunc(p_nota)::text
   WHERE sequencial_nota_saida = p_sequencial_nota_saida;
END $$;

CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_impressa.atualiza_nota(p_nota numeric, p_sequencial_nota_saida numeric,
    p_sequencial_pedido numeric, p_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE kaldo_mat.nota_saida SET situacao = 'I', serie = '1', nota_saida = p_nota
   WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  UPDATE kaldo_ven.pedido SET data_impressao_nota = LOCALTIMESTAMP(0)
   WHERE sequencial_pedido = p_sequencial_pedido;
  PERFORM kaldo_mat_pkg_nota_impressa.renumera_titulos(p_nota, p_sequencial_pedido, p_sequencial_nota_saida, true);
  UPDATE kaldo_mat.nota_saida_sequencia SET sequencia_nota = p_nota WHERE codigo_empresa = p_empresa;
END $$;

CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_impressa.atualiza_titulo(p_nota numeric, p_sequencial_pedido numeric,
    p_sequencial_nota_saida numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT kaldo_mat_pkg_nota_impressa.renumera_titulos(p_nota, p_sequencial_pedido, p_sequencial_nota_saida, false)
$$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_mat_pkg_nota_impressa TO kaldo_user;
GRANT EXECUTE ON FUNCTION kaldo.pos(text, text), kaldo_ven.codigo_natureza(numeric),
  kaldo_ven.descricao_natureza(numeric), kaldo_fis.base_icms_substituicao(numeric),
  kaldo_fis.valor_icms_substituicao(numeric) TO kaldo_user;
