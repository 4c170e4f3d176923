-- The 36-digit contingency code of an NF-e printed on security paper (FS-DA),
-- as the contingency manual lays it out: the state code, the emission form,
-- the emitter's CNPJ (both from the access key), the note's value in cents
-- (14 digits), 1 or 2 for own ICMS and for ICMS-ST present or not, the day of
-- emission and a modulo-11 check digit. Empty for a note without a key.
CREATE OR REPLACE FUNCTION kaldo_nfe.chave_acesso_contingencia(p_id_nota_fiscal numeric)
 RETURNS character varying
 LANGUAGE plpgsql
 STABLE
AS $function$
DECLARE
  v_nota record;
  v_codigo text;
  v_soma integer := 0;
  v_peso integer := 2;
  v_dv integer;
BEGIN
  SELECT chave_acesso, forma_emissao, valor_total, valor_icms, valor_st, data_emissao INTO v_nota
    FROM kaldo_nfe.nota_fiscal WHERE id_nota_fiscal = p_id_nota_fiscal;
  IF NOT FOUND OR length(COALESCE(v_nota.chave_acesso, '')) <> 44 THEN
    RETURN NULL;
  END IF;
  v_codigo := substr(v_nota.chave_acesso, 1, 2) || COALESCE(v_nota.forma_emissao, 5)::integer::text
           || substr(v_nota.chave_acesso, 7, 14)
           || lpad(round(COALESCE(v_nota.valor_total, 0) * 100)::bigint::text, 14, '0')
           || CASE WHEN COALESCE(v_nota.valor_icms, 0) > 0 THEN '1' ELSE '2' END
           || CASE WHEN COALESCE(v_nota.valor_st, 0) > 0 THEN '1' ELSE '2' END
           || to_char(v_nota.data_emissao, 'DD');
  FOR i IN REVERSE length(v_codigo)..1 LOOP
    v_soma := v_soma + substr(v_codigo, i, 1)::integer * v_peso;
    v_peso := CASE WHEN v_peso = 9 THEN 2 ELSE v_peso + 1 END;
  END LOOP;
  v_dv := 11 - v_soma % 11;
  IF v_dv >= 10 THEN
    v_dv := 0;
  END IF;
  RETURN v_codigo || v_dv::text;
END $function$;

GRANT EXECUTE ON FUNCTION kaldo_nfe.chave_acesso_contingencia(numeric) TO kaldo_user;
