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
  IF p_tipo = 'S' THEN
    SELECT e.uf, ns.data_emissao, kaldo.so_numero(e.cgc), COALESCE(NULLIF(kaldo.so_numero(ns.serie), ''), '1'), ns.nota_saida
      INTO v_uf, v_data, v_cnpj, v_serie, v_numero
      FROM kaldo_mat.nota_saida ns JOIN kaldo_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa
     WHERE ns.sequencial_nota_saida = p_sequencial_nota;
  ELSIF p_tipo IN ('E', 'EG') THEN
    -- The company's own incoming notes (cattle settlements 'EG').
    SELECT e.uf, ne.data_emissao, kaldo.so_numero(e.cgc), COALESCE(NULLIF(kaldo.so_numero(ne.serie), ''), '1'), ne.nota_entrada
      INTO v_uf, v_data, v_cnpj, v_serie, v_numero
      FROM kaldo_mat.nota_entrada ne JOIN kaldo_fis.empresa e ON e.codigo_empresa = ne.codigo_empresa
     WHERE ne.sequencial_nota_entrada = p_sequencial_nota;
  ELSE
    RETURN NULL;
  END IF;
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

-- The operations of an incoming note's tax rows: each CFOP with its
-- operation's description, distinct, joined with "/".
CREATE OR REPLACE FUNCTION kaldo_mat.concatena_cfop_entrada(p_sequencial_nota numeric)
 RETURNS text
 LANGUAGE sql
 STABLE
AS $function$
  SELECT string_agg(DISTINCT COALESCE(n.descricao, t.codigo_natureza_operacao::text), '/')
    FROM kaldo_mat.tributacao_entrada t
    LEFT JOIN kaldo_mat.natureza_operacao n ON n.codigo_natureza_operacao = t.codigo_natureza_operacao
   WHERE t.sequencial_nota_entrada = p_sequencial_nota
$function$;

-- ICMS base and value of an incoming note: its taxed ICMS lines (taxation 1).
-- Exempt and other lines carry no ICMS of the note, the rate-difference line
-- is the buyer's own charge and substitution has its functions of its own.
CREATE OR REPLACE FUNCTION kaldo_mat.f_base_icms(p_sequencial_nota numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT sum(t.base_calculo) FROM kaldo_mat.tributacao_entrada t
   WHERE t.sequencial_nota_entrada = p_sequencial_nota AND t.codigo_tipo_imposto = 1 AND t.codigo_tipo_tributacao = 1
$function$;

CREATE OR REPLACE FUNCTION kaldo_mat.f_valor_icms(p_sequencial_nota numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT sum(t.imposto_creditado) FROM kaldo_mat.tributacao_entrada t
   WHERE t.sequencial_nota_entrada = p_sequencial_nota AND t.codigo_tipo_imposto = 1 AND t.codigo_tipo_tributacao = 1
$function$;

-- The operation code of an incoming note: the highest CFOP of its tax rows.
CREATE OR REPLACE FUNCTION kaldo_mat.f_natureza_operacao(p_sequencial_nota numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT max(t.codigo_natureza_operacao) FROM kaldo_mat.tributacao_entrada t WHERE t.sequencial_nota_entrada = p_sequencial_nota
$function$;

-- The operation code a return of an incoming note is told by: the note's own
-- operation (its highest CFOP).
CREATE OR REPLACE FUNCTION kaldo_mat.natureza_devolucao(p_sequencial_nota numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT kaldo_mat.f_natureza_operacao(p_sequencial_nota)
$function$;

-- The ICMS rate of an incoming note: the highest rate of its taxed ICMS
-- lines; NULL without them.
CREATE OR REPLACE FUNCTION kaldo_mat.f_aliquota_icms(p_sequencial_nota numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT max(t.aliquota) FROM kaldo_mat.tributacao_entrada t
   WHERE t.sequencial_nota_entrada = p_sequencial_nota AND t.codigo_tipo_imposto = 1 AND t.codigo_tipo_tributacao = 1
$function$;

-- The IPI of an incoming note: the sum of its taxed IPI lines (type 2,
-- taxation 1); 0 without them.
CREATE OR REPLACE FUNCTION kaldo_mat.f_valor_ipi(p_sequencial_nota numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(sum(t.imposto_creditado), 0) FROM kaldo_mat.tributacao_entrada t
   WHERE t.sequencial_nota_entrada = p_sequencial_nota AND t.codigo_tipo_imposto = 2 AND t.codigo_tipo_tributacao = 1
$function$;
