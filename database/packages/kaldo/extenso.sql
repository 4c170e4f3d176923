-- Amounts in words for the pre-printed invoice layouts (rules of ours): the
-- whole part in words, the currency's name (KALDO_FIN.INDICE.DESCRICAO of the
-- index, upper case) and, when there are cents, " CON nn/100" (Spanish) or
-- " AND nn/100" (English); upper case. NULL amount gives NULL.

-- Spanish words of 0..999; `apocope` shortens a final "uno" (before "mil", "millones").
CREATE OR REPLACE FUNCTION kaldo.extenso_espanhol_centena(p_n integer, p_apocope boolean)
 RETURNS varchar
 LANGUAGE plpgsql IMMUTABLE
AS $function$
DECLARE
  unidades varchar[] := ARRAY['uno','dos','tres','cuatro','cinco','seis','siete','ocho','nueve','diez','once','doce',
    'trece','catorce','quince','dieciséis','diecisiete','dieciocho','diecinueve','veinte','veintiuno','veintidós',
    'veintitrés','veinticuatro','veinticinco','veintiséis','veintisiete','veintiocho','veintinueve'];
  decenas varchar[] := ARRAY['','','treinta','cuarenta','cincuenta','sesenta','setenta','ochenta','noventa'];
  centenas varchar[] := ARRAY['ciento','doscientos','trescientos','cuatrocientos','quinientos','seiscientos',
    'setecientos','ochocientos','novecientos'];
  c integer := p_n / 100;
  r integer := p_n % 100;
  t varchar := '';
  u varchar;
BEGIN
  IF p_n = 100 THEN RETURN 'cien'; END IF;
  IF c > 0 THEN t := centenas[c]; END IF;
  IF r > 0 THEN
    IF r < 30 THEN
      u := unidades[r];
    ELSIF r % 10 = 0 THEN
      u := decenas[r / 10];
    ELSE
      u := decenas[r / 10] || ' y ' || unidades[r % 10];
    END IF;
    IF p_apocope AND u LIKE '%uno' THEN
      u := CASE WHEN u = 'veintiuno' THEN 'veintiún' ELSE left(u, length(u) - 1) END;
    END IF;
    t := CASE WHEN t = '' THEN u ELSE t || ' ' || u END;
  END IF;
  RETURN t;
END $function$;

CREATE OR REPLACE FUNCTION kaldo.extenso_espanhol(p_valor numeric, p_indice numeric)
 RETURNS varchar
 LANGUAGE plpgsql STABLE
AS $function$
DECLARE
  inteiro bigint;
  centavos integer;
  millones bigint;
  miles integer;
  resto integer;
  t varchar := '';
  moeda varchar;
BEGIN
  IF p_valor IS NULL THEN RETURN NULL; END IF;
  inteiro := trunc(abs(round(p_valor, 2)));
  centavos := round((abs(round(p_valor, 2)) - inteiro) * 100);
  millones := inteiro / 1000000;
  miles := (inteiro / 1000) % 1000;
  resto := inteiro % 1000;
  IF inteiro = 0 THEN t := 'cero'; END IF;
  IF millones = 1 THEN
    t := 'un millón';
  ELSIF millones > 1 THEN
    t := kaldo.extenso_espanhol_centena(millones::integer, true) || ' millones';
  END IF;
  IF miles > 0 THEN
    t := concat_ws(' ', nullif(t, ''), CASE WHEN miles = 1 THEN 'mil'
                                            ELSE kaldo.extenso_espanhol_centena(miles, true) || ' mil' END);
  END IF;
  IF resto > 0 THEN
    t := concat_ws(' ', nullif(t, ''), kaldo.extenso_espanhol_centena(resto, false));
  END IF;
  SELECT upper(trim(descricao)) INTO moeda FROM kaldo_fin.indice WHERE codigo_indice = p_indice;
  t := concat_ws(' ', t, nullif(moeda, ''));
  IF centavos > 0 THEN t := t || ' con ' || lpad(centavos::text, 2, '0') || '/100'; END IF;
  RETURN upper(t);
END $function$;

-- English words of 0..999.
CREATE OR REPLACE FUNCTION kaldo.extenso_ingles_centena(p_n integer)
 RETURNS varchar
 LANGUAGE plpgsql IMMUTABLE
AS $function$
DECLARE
  unidades varchar[] := ARRAY['one','two','three','four','five','six','seven','eight','nine','ten','eleven','twelve',
    'thirteen','fourteen','fifteen','sixteen','seventeen','eighteen','nineteen'];
  dezenas varchar[] := ARRAY['','twenty','thirty','forty','fifty','sixty','seventy','eighty','ninety'];
  c integer := p_n / 100;
  r integer := p_n % 100;
  t varchar := '';
  u varchar;
BEGIN
  IF c > 0 THEN t := unidades[c] || ' hundred'; END IF;
  IF r > 0 THEN
    u := CASE WHEN r < 20 THEN unidades[r]
              WHEN r % 10 = 0 THEN dezenas[r / 10]
              ELSE dezenas[r / 10] || '-' || unidades[r % 10] END;
    t := CASE WHEN t = '' THEN u ELSE t || ' ' || u END;
  END IF;
  RETURN t;
END $function$;

CREATE OR REPLACE FUNCTION kaldo.extenso_ingles(p_valor numeric, p_indice numeric)
 RETURNS varchar
 LANGUAGE plpgsql STABLE
AS $function$
DECLARE
  inteiro bigint;
  centavos integer;
  grupo integer;
  nomes varchar[] := ARRAY['', ' thousand', ' million', ' billion'];
  i integer := 1;
  t varchar := '';
  moeda varchar;
BEGIN
  IF p_valor IS NULL THEN RETURN NULL; END IF;
  inteiro := trunc(abs(round(p_valor, 2)));
  centavos := round((abs(round(p_valor, 2)) - inteiro) * 100);
  IF inteiro = 0 THEN t := 'zero'; END IF;
  WHILE inteiro > 0 AND i <= 4 LOOP
    grupo := inteiro % 1000;
    IF grupo > 0 THEN
      t := concat_ws(' ', kaldo.extenso_ingles_centena(grupo) || nomes[i], nullif(t, ''));
    END IF;
    inteiro := inteiro / 1000;
    i := i + 1;
  END LOOP;
  SELECT upper(trim(descricao)) INTO moeda FROM kaldo_fin.indice WHERE codigo_indice = p_indice;
  t := concat_ws(' ', t, nullif(moeda, ''));
  IF centavos > 0 THEN t := t || ' and ' || lpad(centavos::text, 2, '0') || '/100'; END IF;
  RETURN upper(t);
END $function$;

GRANT EXECUTE ON FUNCTION kaldo.extenso_espanhol(numeric, numeric), kaldo.extenso_ingles(numeric, numeric),
  kaldo.extenso_espanhol_centena(integer, boolean), kaldo.extenso_ingles_centena(integer) TO kaldo_user;
