-- The next NF-e number of a company and kind ("NS" outgoing notes): the
-- counter row is created at 0 when missing and advanced under its row lock,
-- so two sessions never get one number. The number belongs to the caller's
-- transaction: in autocommit it is used up at once, whatever the caller does
-- with it afterwards.
CREATE OR REPLACE FUNCTION kaldo_mat.gerar_numero_nfe(p_codigo_empresa numeric, p_tipo character varying)
 RETURNS numeric
 LANGUAGE plpgsql
AS $function$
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
END $function$;
