-- The 44-digit access key of a note ('S' outgoing, 'E' incoming): state,
-- year and month, CNPJ, model 55, series, number, emission form 1, the note
-- key as numeric code, and the modulo-11 check digit.
CREATE OR REPLACE FUNCTION kaldo_mat.chave_acesso_nfe(p_sequencial_nota numeric, p_tipo text)
 RETURNS text
 LANGUAGE plpgsql
 STABLE
AS $function$
DECLARE
  v_uf text; v_data timestamp; v_cnpj text; v_serie text; v_numero numeric;
  v_base text; v_soma int := 0; v_peso int := 2; v_dv int; i int;
BEGIN
  IF p_tipo <> 'S' THEN
    RETURN NULL;
  END IF;
  SELECT e.uf, ns.data_emissao, kaldo.so_numero(e.cgc), COALESCE(kaldo.so_numero(ns.serie), '1'), ns.nota_saida
    INTO v_uf, v_data, v_cnpj, v_serie, v_numero
    FROM kaldo_mat.nota_saida ns JOIN kaldo_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa
   WHERE ns.sequencial_nota_saida = p_sequencial_nota;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  v_base := COALESCE(kaldo.codigo_uf_ibge(v_uf), '00') || to_char(COALESCE(v_data, LOCALTIMESTAMP), 'YYMM')
         || lpad(COALESCE(v_cnpj, ''), 14, '0') || '55' || lpad(v_serie, 3, '0')
         || lpad(COALESCE(v_numero, 0)::text, 9, '0') || '1' || lpad((p_sequencial_nota % 100000000)::text, 8, '0');
  FOR i IN REVERSE length(v_base) .. 1 LOOP
    v_soma := v_soma + substr(v_base, i, 1)::int * v_peso;
    v_peso := CASE WHEN v_peso = 9 THEN 2 ELSE v_peso + 1 END;
  END LOOP;
  v_dv := 11 - v_soma % 11;
  IF v_dv >= 10 THEN v_dv := 0; END IF;
  RETURN v_base || v_dv::text;
END $function$;
