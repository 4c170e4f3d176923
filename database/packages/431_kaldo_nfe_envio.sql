-- Stand-ins the NF-e send, resolve and the EPEC list call.

-- KALDO.PKG_RPL: replication mode is a session flag the triggers of the real
-- database read; here it is only kept.
CREATE SCHEMA IF NOT EXISTS kaldo_pkg_rpl;
GRANT USAGE ON SCHEMA kaldo_pkg_rpl TO kaldo_user;
CREATE OR REPLACE FUNCTION kaldo_pkg_rpl.enable_replication_mode() RETURNS void
LANGUAGE plpgsql AS $$ BEGIN PERFORM set_config('kaldo.replicacao', '1', false); END $$;
CREATE OR REPLACE FUNCTION kaldo_pkg_rpl.disable_replication_mode() RETURNS void
LANGUAGE plpgsql AS $$ BEGIN PERFORM set_config('kaldo.replicacao', '0', false); END $$;
CREATE OR REPLACE FUNCTION kaldo_pkg_rpl.replication_mode() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT COALESCE(NULLIF(current_setting('kaldo.replicacao', true), ''), '0')::numeric $$;

-- A value of the tx2 text: a point as decimal separator, `casas` decimals.
CREATE OR REPLACE FUNCTION kaldo_nfe.tx2_valor(p_valor numeric, p_casas integer) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_valor IS NULL THEN NULL
              WHEN p_casas = 0 THEN to_char(round(p_valor), 'FM999999999999990')
              ELSE to_char(round(p_valor, p_casas), 'FM999999999999990.' || repeat('0', p_casas)) END
$$;

-- The IBGE code of a state.
CREATE OR REPLACE FUNCTION kaldo.codigo_uf_ibge(p_uf text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE upper(p_uf)
    WHEN 'RO' THEN '11' WHEN 'AC' THEN '12' WHEN 'AM' THEN '13' WHEN 'RR' THEN '14' WHEN 'PA' THEN '15'
    WHEN 'AP' THEN '16' WHEN 'TO' THEN '17' WHEN 'MA' THEN '21' WHEN 'PI' THEN '22' WHEN 'CE' THEN '23'
    WHEN 'RN' THEN '24' WHEN 'PB' THEN '25' WHEN 'PE' THEN '26' WHEN 'AL' THEN '27' WHEN 'SE' THEN '28'
    WHEN 'BA' THEN '29' WHEN 'MG' THEN '31' WHEN 'ES' THEN '32' WHEN 'RJ' THEN '33' WHEN 'SP' THEN '35'
    WHEN 'PR' THEN '41' WHEN 'SC' THEN '42' WHEN 'RS' THEN '43' WHEN 'MS' THEN '50' WHEN 'MT' THEN '51'
    WHEN 'GO' THEN '52' WHEN 'DF' THEN '53' END
$$;

-- 1 when the code is a GTIN-8/12/13/14 whose check digit is right.
CREATE OR REPLACE FUNCTION kaldo.valida_gtin(p_gtin text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v text := trim(p_gtin);
  n int;
  soma int := 0;
  i int;
BEGIN
  IF v IS NULL OR v !~ '^[0-9]+$' OR length(v) NOT IN (8, 12, 13, 14) THEN
    RETURN 0;
  END IF;
  n := length(v);
  FOR i IN 1 .. n - 1 LOOP
    soma := soma + substr(v, n - i, 1)::int * CASE WHEN i % 2 = 1 THEN 3 ELSE 1 END;
  END LOOP;
  RETURN CASE WHEN (10 - soma % 10) % 10 = substr(v, n, 1)::int THEN 1 ELSE 0 END;
END $$;

-- KALDO_FRO.PKG_EQUIPAMENTO.UF_PLACA: the state of a plate's vehicle.
CREATE TABLE IF NOT EXISTS kaldo_fro.equipamento (
  codigo_equipamento numeric PRIMARY KEY
);
ALTER TABLE kaldo_fro.equipamento
  ADD COLUMN IF NOT EXISTS numero_placa varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa     varchar(2);
CREATE SCHEMA IF NOT EXISTS kaldo_fro_pkg_equipamento;
GRANT USAGE ON SCHEMA kaldo_fro_pkg_equipamento TO kaldo_user;
CREATE OR REPLACE FUNCTION kaldo_fro_pkg_equipamento.uf_placa(p_placa text) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT e.uf_placa FROM kaldo_fro.equipamento e
   WHERE upper(translate(e.numero_placa, '- .', '')) = upper(translate(p_placa, '- .', ''))
   ORDER BY e.codigo_equipamento LIMIT 1
$$;

-- KALDO_PDV.DATAVIGENCIANOTATECNICA: the date from which a technical note's
-- version applies to a company, model and environment; the most specific row
-- wins. Without any row the note is not in force (a date far ahead).
CREATE OR REPLACE FUNCTION kaldo_pdv.datavigencianotatecnica(p_codtecnico text, p_empresa numeric, p_modelo text,
                                                             p_versao numeric, p_ambiente text) RETURNS timestamp(0)
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(
    (SELECT v.data_vigencia FROM kaldo_pdv.vigencia_nota_tecnica v
      WHERE v.codigo_tecnico = p_codtecnico
        AND (v.codigo_empresa IS NULL OR v.codigo_empresa = p_empresa)
        AND COALESCE(v.modelo, COALESCE(p_modelo, '55')) = COALESCE(p_modelo, '55')
        AND v.versao = p_versao
        AND (v.ambiente IS NULL OR v.ambiente = upper(substr(p_ambiente, 1, 1)))
      ORDER BY (v.codigo_empresa IS NULL), (v.ambiente IS NULL)
      LIMIT 1),
    TIMESTAMP '2999-12-31 00:00:00')
$$;

-- KALDO_NFE.PKG_NOTA_FISCAL: the writes of the send and the resolve.
CREATE SCHEMA IF NOT EXISTS kaldo_nfe_pkg_nota_fiscal;
GRANT USAGE ON SCHEMA kaldo_nfe_pkg_nota_fiscal TO kaldo_user;

-- A denied note: the note G, its outgoing note R.
CREATE OR REPLACE FUNCTION kaldo_nfe_pkg_nota_fiscal.denegar_nfe_facade(p_id_nota numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE kaldo_nfe.nota_fiscal SET situacao = 'G' WHERE id_nota_fiscal = p_id_nota;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota fiscal % não encontrada', p_id_nota;
  END IF;
  UPDATE kaldo_mat.nota_saida SET situacao = 'R' WHERE id_nota_fiscal = p_id_nota;
END $$;

-- The carrier rule: a note carried by a carrier needs the carrier's document
-- (a foreign carrier excepted).
CREATE OR REPLACE FUNCTION kaldo_nfe_pkg_nota_fiscal.validaregratransportadora(p_id_nota numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  r record;
BEGIN
  SELECT v.sequencial_transportadora, v.cnpj_cpf_transp, v.uf_transp, v.numero_documento INTO r
    FROM kaldo_nfe.vw_nfe2 v WHERE v.id_nota_fiscal = p_id_nota;
  IF r.sequencial_transportadora IS NOT NULL AND COALESCE(r.uf_transp, '') <> 'EX'
     AND COALESCE(r.cnpj_cpf_transp, '') = '' THEN
    RAISE EXCEPTION 'A transportadora % da nota % não possui CNPJ/CPF cadastrado.', r.sequencial_transportadora,
      r.numero_documento;
  END IF;
END $$;

-- The emission form stamped on a note; a contingency keeps its reason and time.
CREATE OR REPLACE FUNCTION kaldo_nfe_pkg_nota_fiscal.setarformaemissao(p_id_nota numeric, p_forma_emissao numeric,
                                                                       p_justificativa text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE kaldo_nfe.nota_fiscal
     SET forma_emissao = p_forma_emissao,
         contingencia_justificativa = CASE WHEN p_forma_emissao = 1 THEN NULL ELSE p_justificativa END,
         contingencia_data = CASE WHEN p_forma_emissao = 1 THEN NULL ELSE LOCALTIMESTAMP(0) END
   WHERE id_nota_fiscal = p_id_nota;
END $$;

-- The database side of a cancellation; a second call changes nothing more.
CREATE OR REPLACE FUNCTION kaldo_nfe_pkg_nota_fiscal.cancelar_nfe(p_id_nota numeric, p_reimprime numeric,
                                                                  p_justificativa text, p_data_cancelamento timestamp,
                                                                  p_motivo text, p_id_recepcao numeric,
                                                                  p_sequencial_pedido_destino numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE kaldo_nfe.nota_fiscal
     SET justificativa_cancelamento = COALESCE(justificativa_cancelamento, p_justificativa),
         data_cancelamento = COALESCE(data_cancelamento, p_data_cancelamento)
   WHERE id_nota_fiscal = p_id_nota;
  UPDATE kaldo_mat.nota_saida SET situacao = 'C'
   WHERE id_nota_fiscal = p_id_nota AND COALESCE(situacao, ' ') <> 'C';
END $$;

-- The note rebuilt from its origin: outgoing notes (F) and stand-alone notes
-- (A) here; their totals come back from their items.
CREATE OR REPLACE FUNCTION kaldo_nfe_pkg_nota_fiscal.gerar_nfe(p_sequencial_nota numeric, p_origem text,
                                                               p_regerar numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_total numeric;
BEGIN
  IF p_origem = 'F' THEN
    SELECT sum(round(i.quantidade * i.valor_unitario, 2)) INTO v_total
      FROM kaldo_ven.item_saida_produto i WHERE i.sequencial_nota_saida = p_sequencial_nota;
  ELSIF p_origem = 'A' THEN
    SELECT sum(round(i.quantidade * i.valor_unitario, 2)) INTO v_total
      FROM kaldo_mat.item_nota_servico i WHERE i.sequencial_nota_saida = p_sequencial_nota;
  ELSE
    RAISE EXCEPTION 'origem % não disponível nesta versão', p_origem;
  END IF;
  UPDATE kaldo_nfe.nota_fiscal
     SET valor_produtos = COALESCE(v_total, 0), valor_total = COALESCE(v_total, 0)
   WHERE sequencial_nota = p_sequencial_nota AND origem = p_origem;
END $$;

CREATE SCHEMA IF NOT EXISTS kaldo_nfe_pkg_item_nota;
GRANT USAGE ON SCHEMA kaldo_nfe_pkg_item_nota TO kaldo_user;
CREATE OR REPLACE FUNCTION kaldo_nfe_pkg_item_nota.gerar_item_nfe(p_sequencial_item numeric, p_origem text,
                                                                  p_regerar numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_nota numeric;
  v_produto numeric;
  v_descricao text;
  v_qtd numeric;
  v_unit numeric;
BEGIN
  IF p_origem = 'F' THEN
    SELECT nf.id_nota_fiscal, i.sequencial_produto, p.descricao, i.quantidade, i.valor_unitario
      INTO v_nota, v_produto, v_descricao, v_qtd, v_unit
      FROM kaldo_ven.item_saida_produto i
      JOIN kaldo_nfe.nota_fiscal nf ON nf.sequencial_nota = i.sequencial_nota_saida AND nf.origem = 'F'
      LEFT JOIN kaldo_ven.produto p ON p.sequencial_produto = i.sequencial_produto
     WHERE i.id_item_saida_produto = p_sequencial_item;
  ELSIF p_origem = 'A' THEN
    SELECT nf.id_nota_fiscal, NULL, i.descricao, i.quantidade, i.valor_unitario
      INTO v_nota, v_produto, v_descricao, v_qtd, v_unit
      FROM kaldo_mat.item_nota_servico i
      JOIN kaldo_nfe.nota_fiscal nf ON nf.sequencial_nota = i.sequencial_nota_saida AND nf.origem = 'A'
     WHERE i.sequencial_item_nota_servico = p_sequencial_item;
  ELSE
    RAISE EXCEPTION 'origem % não disponível nesta versão', p_origem;
  END IF;
  IF v_nota IS NULL THEN
    RAISE EXCEPTION 'Item % da origem % não encontrado', p_sequencial_item, p_origem;
  END IF;
  UPDATE kaldo_nfe.item_nota
     SET sequencial_produto = COALESCE(v_produto, sequencial_produto),
         descricao = COALESCE(v_descricao, descricao),
         quantidade = v_qtd, valor_unitario = v_unit,
         quantidade_comercial = v_qtd, valor_unitario_comercial = v_unit,
         quantidade_tributavel = v_qtd, valor_unitario_tributavel = v_unit,
         valor_total = round(v_qtd * v_unit, 2)
   WHERE id_nota_fiscal = v_nota AND sequencial_item_origem = p_sequencial_item;
  IF NOT FOUND THEN
    INSERT INTO kaldo_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_produto,
                                     sequencial_item_origem, descricao, quantidade, valor_unitario,
                                     quantidade_comercial, valor_unitario_comercial, quantidade_tributavel,
                                     valor_unitario_tributavel, valor_total, cst_icms, cst_pis, cst_cofins)
    SELECT COALESCE((SELECT max(id_item_nota) FROM kaldo_nfe.item_nota), 0) + 1, v_nota,
           COALESCE((SELECT max(numero_item) FROM kaldo_nfe.item_nota WHERE id_nota_fiscal = v_nota), 0) + 1,
           v_produto, p_sequencial_item, v_descricao, v_qtd, v_unit, v_qtd, v_unit, v_qtd, v_unit,
           round(v_qtd * v_unit, 2), '000', '01', '01';
  END IF;
END $$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_nfe_pkg_nota_fiscal, kaldo_nfe_pkg_item_nota, kaldo_pkg_rpl,
  kaldo_fro_pkg_equipamento TO kaldo_user;
