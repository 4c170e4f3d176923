CREATE SCHEMA kaldo_mat_pkg_nota_saida;
GRANT USAGE ON SCHEMA kaldo_mat_pkg_nota_saida TO kaldo_user;

CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_saida.abrir_data_faturamento(p_codigo_empresa numeric, p_data timestamp without time zone)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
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
END $function$;

CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_saida.fechar_data_faturamento(p_codigo_empresa numeric, p_data timestamp without time zone)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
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
END $function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_mat_pkg_nota_saida TO kaldo_user;
