-- An amount in words with "real"/"reais" and "centavo"/"centavos"; whole
-- millions take "de"; the sign is not spoken.
CREATE OR REPLACE FUNCTION kaldo.extenso(p_valor numeric)
 RETURNS character varying
 LANGUAGE plpgsql
 IMMUTABLE
AS $function$
DECLARE
  v numeric := round(abs(COALESCE(p_valor, 0)), 2);
  inteiro numeric := trunc(v);
  centavos int := ((v - trunc(v)) * 100)::int;
  saida text := '';
BEGIN
  IF v >= 1e15 THEN
    RAISE EXCEPTION 'Valor grande demais para escrever por extenso';
  END IF;
  IF inteiro > 0 THEN
    saida := kaldo.extenso_numero(inteiro);
    IF inteiro % 1000000 = 0 THEN saida := saida || ' de'; END IF;
    saida := saida || CASE WHEN inteiro = 1 THEN ' real' ELSE ' reais' END;
  END IF;
  IF centavos > 0 THEN
    saida := CASE WHEN saida = '' THEN '' ELSE saida || ' e ' END
             || kaldo.extenso_numero(centavos) || CASE WHEN centavos = 1 THEN ' centavo' ELSE ' centavos' END;
  END IF;
  IF saida = '' THEN saida := 'zero reais'; END IF;
  RETURN saida;
END $function$;

-- 1 to 999 in words.
CREATE OR REPLACE FUNCTION kaldo.extenso_grupo(n integer)
 RETURNS text
 LANGUAGE plpgsql
 IMMUTABLE
AS $function$
DECLARE
  unidades text[] := ARRAY['um','dois','três','quatro','cinco','seis','sete','oito','nove','dez','onze','doze',
                           'treze','quatorze','quinze','dezesseis','dezessete','dezoito','dezenove'];
  dezenas text[] := ARRAY['','vinte','trinta','quarenta','cinquenta','sessenta','setenta','oitenta','noventa'];
  centenas text[] := ARRAY['cento','duzentos','trezentos','quatrocentos','quinhentos','seiscentos','setecentos',
                           'oitocentos','novecentos'];
  partes text[] := '{}';
  resto int := n % 100;
BEGIN
  IF n = 100 THEN RETURN 'cem'; END IF;
  IF n >= 100 THEN partes := partes || centenas[n / 100]; END IF;
  IF resto >= 20 THEN
    partes := partes || dezenas[resto / 10];
    IF resto % 10 > 0 THEN partes := partes || unidades[resto % 10]; END IF;
  ELSIF resto > 0 THEN
    partes := partes || unidades[resto];
  END IF;
  RETURN array_to_string(partes, ' e ');
END $function$;

-- A whole number in words, "zero" for 0: the groups of three digits from the
-- highest, "e" before the last one when it is below 100 or whole hundreds.
CREATE OR REPLACE FUNCTION kaldo.extenso_numero(p numeric)
 RETURNS text
 LANGUAGE plpgsql
 IMMUTABLE
AS $function$
DECLARE
  escalas text[] := ARRAY['milhão','bilhão','trilhão'];
  plurais text[] := ARRAY['milhões','bilhões','trilhões'];
  grupos int[] := ARRAY[0,0,0,0,0];
  n numeric := trunc(p);
  i int;
  g int;
  t text;
  textos text[] := '{}';
  ultimo int := 0;
  saida text;
BEGIN
  IF n <= 0 THEN RETURN 'zero'; END IF;
  FOR i IN 1..5 LOOP
    grupos[i] := (n % 1000)::int;
    n := trunc(n / 1000);
  END LOOP;
  FOR i IN REVERSE 5..1 LOOP
    g := grupos[i];
    CONTINUE WHEN g = 0;
    IF i = 1 THEN t := kaldo.extenso_grupo(g);
    ELSIF i = 2 THEN t := CASE WHEN g = 1 THEN 'mil' ELSE kaldo.extenso_grupo(g) || ' mil' END;
    ELSE t := kaldo.extenso_grupo(g) || ' ' || CASE WHEN g = 1 THEN escalas[i - 2] ELSE plurais[i - 2] END;
    END IF;
    textos := textos || t;
    ultimo := g;
  END LOOP;
  saida := textos[1];
  FOR i IN 2..coalesce(array_length(textos, 1), 1) LOOP
    IF i = array_length(textos, 1) AND (ultimo < 100 OR ultimo % 100 = 0) THEN
      saida := saida || ' e ' || textos[i];
    ELSE
      saida := saida || ' ' || textos[i];
    END IF;
  END LOOP;
  RETURN saida;
END $function$;

-- A CNPJ (14 digits) as 99.999.999/9999-99, a CPF (11) as 999.999.999-99;
-- anything else as it is.
CREATE OR REPLACE FUNCTION kaldo.formata_cnpj(p_texto character varying)
 RETURNS character varying
 LANGUAGE plpgsql
 IMMUTABLE
AS $function$
DECLARE
  d text := regexp_replace(COALESCE(p_texto, ''), '[^0-9]', '', 'g');
BEGIN
  IF length(d) = 14 THEN
    RETURN substr(d, 1, 2) || '.' || substr(d, 3, 3) || '.' || substr(d, 6, 3) || '/' || substr(d, 9, 4) || '-' || substr(d, 13, 2);
  ELSIF length(d) = 11 THEN
    RETURN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-' || substr(d, 10, 2);
  END IF;
  RETURN p_texto;
END $function$;

CREATE OR REPLACE FUNCTION kaldo.retira_espacos(p_texto character varying)
 RETURNS character varying
 LANGUAGE sql
 IMMUTABLE
AS $function$ SELECT replace(p_texto, ' ', '') $function$;

-- A slip remark without its blanks and line breaks (NULL when nothing else is left).
CREATE OR REPLACE FUNCTION kaldo.retira_espacos_enter(p_texto text)
 RETURNS text
 LANGUAGE sql
 IMMUTABLE
AS $function$ SELECT NULLIF(translate(p_texto, E' \r\n\t', ''), '') $function$;
