-- Package stand-ins of the invoicing screen: company rights, the open
-- invoicing date and its control, document descriptions and lot volumes.

-- 1 when the session's user may see the company (every existing company here).
CREATE OR REPLACE FUNCTION kaldo.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM kaldo_fis.empresa WHERE codigo_empresa = p_codigo_empresa)
              THEN 1 ELSE 0 END::numeric
$$;
GRANT EXECUTE ON FUNCTION kaldo.permissao_empresa(numeric) TO kaldo_user;

CREATE SCHEMA IF NOT EXISTS kaldo_ven_pkg_nota_saida;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_nota_saida TO kaldo_user;

-- The company's current invoicing date: under date control the latest day
-- opened and not closed, otherwise (or with none open) today.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_nota_saida.data_faturamento(p_codigo_empresa numeric)
RETURNS timestamp(0) LANGUAGE sql STABLE AS $$
  SELECT COALESCE(
    (SELECT max(c.data_faturamento)
       FROM kaldo_fis.controle_data_faturamento c
       JOIN kaldo_ven.parametros p ON p.codigo_empresa = c.codigo_empresa
      WHERE c.codigo_empresa = p_codigo_empresa
        AND COALESCE(p.ativar_controle_dt_faturamento, 0) = 1
        AND c.situacao = 'A'),
    date_trunc('day', LOCALTIMESTAMP(0)))::timestamp(0)
$$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_nota_saida TO kaldo_user;

CREATE SCHEMA IF NOT EXISTS kaldo_mat_pkg_nota_saida;
GRANT USAGE ON SCHEMA kaldo_mat_pkg_nota_saida TO kaldo_user;

CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_saida.abrir_data_faturamento(p_codigo_empresa numeric,
                                                                            p_data timestamp)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_dia timestamp(0) := date_trunc('day', p_data);
  v_situacao varchar(1);
BEGIN
  IF NOT EXISTS (SELECT 1 FROM kaldo_fis.empresa WHERE codigo_empresa = p_codigo_empresa) THEN
    RAISE EXCEPTION 'Empresa % não cadastrada.', p_codigo_empresa;
  END IF;
  SELECT situacao INTO v_situacao FROM kaldo_fis.controle_data_faturamento
   WHERE codigo_empresa = p_codigo_empresa AND data_faturamento = v_dia;
  IF v_situacao = 'A' THEN
    RAISE EXCEPTION 'Faturamento do dia % já está aberto.', to_char(v_dia, 'DD/MM/YYYY');
  ELSIF v_situacao = 'F' THEN
    RAISE EXCEPTION 'Faturamento do dia % já está fechado.', to_char(v_dia, 'DD/MM/YYYY');
  ELSIF FOUND THEN
    UPDATE kaldo_fis.controle_data_faturamento
       SET situacao = 'A', usuario_abertura = upper(session_user), data_abertura = LOCALTIMESTAMP(0)
     WHERE codigo_empresa = p_codigo_empresa AND data_faturamento = v_dia;
  ELSE
    INSERT INTO kaldo_fis.controle_data_faturamento
      (codigo_empresa, data_faturamento, usuario_abertura, data_abertura, situacao)
    VALUES (p_codigo_empresa, v_dia, upper(session_user), LOCALTIMESTAMP(0), 'A');
  END IF;
END $$;

CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_saida.fechar_data_faturamento(p_codigo_empresa numeric,
                                                                             p_data timestamp)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_dia timestamp(0) := date_trunc('day', p_data);
  v_situacao varchar(1);
BEGIN
  IF NOT EXISTS (SELECT 1 FROM kaldo_fis.empresa WHERE codigo_empresa = p_codigo_empresa) THEN
    RAISE EXCEPTION 'Empresa % não cadastrada.', p_codigo_empresa;
  END IF;
  SELECT situacao INTO v_situacao FROM kaldo_fis.controle_data_faturamento
   WHERE codigo_empresa = p_codigo_empresa AND data_faturamento = v_dia;
  IF v_situacao = 'F' THEN
    RAISE EXCEPTION 'Faturamento do dia % já está fechado.', to_char(v_dia, 'DD/MM/YYYY');
  ELSIF v_situacao IS DISTINCT FROM 'A' THEN
    RAISE EXCEPTION 'Faturamento do dia % não está aberto.', to_char(v_dia, 'DD/MM/YYYY');
  END IF;
  UPDATE kaldo_fis.controle_data_faturamento
     SET situacao = 'F', usuario_fechamento = upper(session_user), data_fechamento = LOCALTIMESTAMP(0)
   WHERE codigo_empresa = p_codigo_empresa AND data_faturamento = v_dia;
END $$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_mat_pkg_nota_saida TO kaldo_user;

-- Texts of an electronic document's situation and emission form.
CREATE OR REPLACE FUNCTION kaldo_nfe.descricao_situacao(p_situacao varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao
           WHEN 'D' THEN 'Em Digitação'
           WHEN 'P' THEN 'Em Processamento'
           WHEN 'A' THEN 'Autorizada'
           WHEN 'G' THEN 'Denegada'
           WHEN 'C' THEN 'Cancelada'
           WHEN 'I' THEN 'Inutilizada'
           ELSE p_situacao END::varchar
$$;
CREATE OR REPLACE FUNCTION kaldo_nfe.descricao_forma_emissao(p_forma numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_forma
           WHEN 1 THEN 'Normal'
           WHEN 2 THEN 'Contingência FS'
           WHEN 3 THEN 'Contingência SCAN'
           WHEN 4 THEN 'Contingência EPEC'
           WHEN 5 THEN 'Contingência FS-DA'
           WHEN 6 THEN 'Contingência SVC-AN'
           WHEN 7 THEN 'Contingência SVC-RS'
           WHEN 9 THEN 'Contingência Off-line'
           ELSE p_forma::text END::varchar
$$;
GRANT EXECUTE ON FUNCTION kaldo_nfe.descricao_situacao(varchar), kaldo_nfe.descricao_forma_emissao(numeric)
  TO kaldo_user;

CREATE SCHEMA IF NOT EXISTS kaldo_ven_pkg_item_pedido_lote;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_item_pedido_lote TO kaldo_user;

-- The lots of an order item with their volumes, as "lot: volumes" separated by "; ".
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_item_pedido_lote.volumes(p_sequencial_item_pedido numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(concat(l.lote, ': ', COALESCE(l.volumes, 0)::bigint::text), '; '
                    ORDER BY l.sequencial_item_pedido_lote)::varchar
    FROM kaldo_ven.item_pedido_lote l
   WHERE l.sequencial_item_pedido = p_sequencial_item_pedido
$$;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_item_pedido_lote TO kaldo_user;
