-- The next NF-e number of a company and kind ("NS" outgoing notes, and the
-- incoming types below): the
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
  v_serie varchar;
  v_especie varchar;
BEGIN
  -- An incoming note the company issues itself ("NE" raw material, "DS" a
  -- return of a sale, "NEP" a rural producer's note): one more than the
  -- highest number of the company's outgoing notes and own-issued incoming
  -- notes of the type's species and series; nothing is taken, so the caller
  -- holds the tables' lock until it stores the number.
  IF upper(p_tipo) IN ('NE', 'DS', 'NEP') THEN
    SELECT CASE upper(p_tipo) WHEN 'NE' THEN p.serie_materia_prima WHEN 'DS' THEN p.serie_devolucao_saida
                              ELSE p.serie_nfe_ent_produtor_rural END,
           CASE upper(p_tipo) WHEN 'NE' THEN p.especie_materia_prima WHEN 'DS' THEN p.especie_devolucao_saida
                              ELSE p.especie_nfe_ent_produtor_rural END
      INTO v_serie, v_especie
      FROM kaldo_ven.parametros p
     WHERE p.codigo_empresa = p_codigo_empresa;
    SELECT COALESCE(max(n), 0) + 1 INTO v_numero
      FROM (SELECT s.nota_saida n FROM kaldo_mat.nota_saida s
             WHERE s.codigo_empresa = p_codigo_empresa AND s.serie = v_serie AND upper(s.especie) = upper(v_especie)
            UNION ALL
            SELECT e.nota_entrada FROM kaldo_mat.nota_entrada e
             WHERE e.codigo_empresa = p_codigo_empresa AND e.origem = 'D' AND e.serie = v_serie
               AND upper(e.especie) = upper(v_especie)) t;
    RETURN v_numero;
  END IF;
  INSERT INTO kaldo_mat.contador_numero_nfe (codigo_empresa, tipo, ultimo_numero)
  VALUES (p_codigo_empresa, p_tipo, 0)
  ON CONFLICT (codigo_empresa, tipo) DO NOTHING;
  UPDATE kaldo_mat.contador_numero_nfe
     SET ultimo_numero = ultimo_numero + 1
   WHERE codigo_empresa = p_codigo_empresa AND tipo = p_tipo
  RETURNING ultimo_numero INTO v_numero;
  RETURN v_numero;
END $function$;
