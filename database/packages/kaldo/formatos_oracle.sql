-- Stand-ins for Oracle's TO_CHAR (number and date masks), TO_DATE and RPAD,
-- for the masks that layouts hand to the database. PostgreSQL's own
-- to_char differs where callers notice (FM drops the trailing zeros of "0"
-- positions, zero before a decimal point, empty text is not NULL).

-- TO_CHAR(number, mask [, 'NLS_NUMERIC_CHARACTERS=dg']): masks of 0, 9,
-- ",", ".", D, G with an optional FM prefix. Without FM the text is as wide as
-- the mask plus the sign position; too small a mask gives "#"s.
CREATE OR REPLACE FUNCTION kaldo.to_char_ora(valor numeric, mascara text, nls text DEFAULT NULL)
 RETURNS text
 LANGUAGE plpgsql
 IMMUTABLE
AS $function$
DECLARE
  m text := mascara;
  fm boolean := false;
  dec_ch text := '.';
  grp_ch text := ',';
  p int;
  ip text;
  fp text := NULL;
  nint int;
  nfrac int;
  r numeric;
  idig text;
  fdig text;
  lead0 int;
  k int;
  c text;
  pos int;
  filled boolean := false;
  lead text := '';
  body text := '';
  frac text := '';
BEGIN
  IF valor IS NULL OR mascara IS NULL OR mascara = '' THEN
    RETURN NULL;
  END IF;
  IF nls IS NOT NULL AND upper(nls) ~ 'NLS_NUMERIC_CHARACTERS' THEN
    c := substring(nls FROM '=\s*''*(..)');
    IF c IS NOT NULL THEN
      dec_ch := substr(c, 1, 1);
      grp_ch := substr(c, 2, 1);
    END IF;
  END IF;
  IF upper(substr(m, 1, 2)) = 'FM' THEN
    fm := true;
    m := substr(m, 3);
  END IF;
  IF m !~ '^[09,.DGdg]+$' THEN
    RAISE EXCEPTION 'formato de número não suportado: %', mascara;
  END IF;
  p := greatest(position('.' IN m), position('D' IN upper(m)));
  IF position('.' IN m) > 0 AND position('D' IN upper(m)) > 0 THEN
    p := least(position('.' IN m), position('D' IN upper(m)));
  END IF;
  IF p > 0 THEN
    ip := substr(m, 1, p - 1);
    fp := substr(m, p + 1);
    IF fp ~ '[.Dd]' OR fp ~ '[,Gg]' THEN
      RAISE EXCEPTION 'formato de número não suportado: %', mascara;
    END IF;
  ELSE
    ip := m;
  END IF;
  nint := length(regexp_replace(ip, '[^09]', '', 'g'));
  nfrac := COALESCE(length(fp), 0);
  r := round(abs(valor), nfrac);
  idig := trunc(r)::text;
  IF idig = '0' AND p > 0 THEN
    idig := '';   -- Oracle writes ".50", not "0.50", unless the mask has a 0 there
  END IF;
  IF length(idig) > nint THEN
    RETURN repeat('#', length(m) + 1);
  END IF;
  -- digits counted from the right: position k (1 = units) is zero-filled
  -- from the leftmost 0 of the integer mask on
  lead0 := 0;
  k := nint;
  FOR pos IN 1 .. length(ip) LOOP
    c := substr(ip, pos, 1);
    IF c IN ('0', '9') THEN
      IF c = '0' AND lead0 = 0 THEN
        lead0 := k;
      END IF;
      k := k - 1;
    END IF;
  END LOOP;
  k := nint;
  FOR pos IN 1 .. length(ip) LOOP
    c := substr(ip, pos, 1);
    IF c IN ('0', '9') THEN
      IF k <= length(idig) THEN
        filled := true;
        body := body || substr(idig, length(idig) - k + 1, 1);
      ELSIF k <= lead0 THEN
        filled := true;
        body := body || '0';
      ELSE
        lead := lead || ' ';
      END IF;
      k := k - 1;
    ELSIF filled THEN
      body := body || CASE WHEN c = ',' THEN ',' ELSE grp_ch END;
    ELSE
      lead := lead || ' ';
    END IF;
  END LOOP;
  IF p > 0 THEN
    fdig := rpad(substr(r::text, length(trunc(r)::text) + 2), nfrac, '0');
    frac := fdig;
    IF fm THEN
      -- FM drops trailing zeros of "9" positions only
      WHILE length(frac) > 0 AND substr(frac, length(frac), 1) = '0'
            AND substr(fp, length(frac), 1) = '9' LOOP
        frac := substr(frac, 1, length(frac) - 1);
      END LOOP;
    END IF;
    IF body || frac !~ '[0-9]' THEN
      body := body || '0';   -- a zero with every digit suppressed still shows one
    END IF;
    body := body || CASE WHEN substr(m, p, 1) = '.' THEN '.' ELSE dec_ch END || frac;
  END IF;
  IF fm THEN
    RETURN CASE WHEN valor < 0 AND r <> 0 THEN '-' ELSE '' END || body;
  END IF;
  RETURN lead || CASE WHEN valor < 0 AND r <> 0 THEN '-' ELSE ' ' END || body;
END $function$;

-- TO_CHAR(date, mask) for dd, mm, yyyy, yy, hh24, hh, mi, ss (any case),
-- "quoted text" and punctuation; other letters are refused as Oracle does.
CREATE OR REPLACE FUNCTION kaldo.to_char_ora(valor timestamp, mascara text)
 RETURNS text
 LANGUAGE plpgsql
 IMMUTABLE
AS $function$
DECLARE
  m text := mascara;
  u text;
  res text := '';
  q int;
BEGIN
  IF valor IS NULL OR mascara IS NULL OR mascara = '' THEN
    RETURN NULL;
  END IF;
  IF upper(substr(m, 1, 2)) = 'FM' THEN
    m := substr(m, 3);
  END IF;
  WHILE length(m) > 0 LOOP
    u := upper(m);
    IF substr(m, 1, 1) = '"' THEN
      q := position('"' IN substr(m, 2));
      IF q = 0 THEN
        RAISE EXCEPTION 'formato de data não suportado: %', mascara;
      END IF;
      res := res || substr(m, 2, q - 1);
      m := substr(m, q + 2);
    ELSIF u LIKE 'YYYY%' THEN res := res || to_char(valor, 'YYYY'); m := substr(m, 5);
    ELSIF u LIKE 'HH24%' THEN res := res || to_char(valor, 'HH24'); m := substr(m, 5);
    ELSIF u LIKE 'YY%' THEN res := res || to_char(valor, 'YY'); m := substr(m, 3);
    ELSIF u LIKE 'DD%' THEN res := res || to_char(valor, 'DD'); m := substr(m, 3);
    ELSIF u LIKE 'MM%' THEN res := res || to_char(valor, 'MM'); m := substr(m, 3);
    ELSIF u LIKE 'MI%' THEN res := res || to_char(valor, 'MI'); m := substr(m, 3);
    ELSIF u LIKE 'SS%' THEN res := res || to_char(valor, 'SS'); m := substr(m, 3);
    ELSIF u LIKE 'HH%' THEN res := res || to_char(valor, 'HH12'); m := substr(m, 3);
    ELSIF substr(m, 1, 1) ~ '[A-Za-z0-9]' THEN
      RAISE EXCEPTION 'formato de data não suportado: %', mascara;
    ELSE
      res := res || substr(m, 1, 1);
      m := substr(m, 2);
    END IF;
  END LOOP;
  RETURN res;
END $function$;

-- TO_DATE(text, mask): as Oracle, a text that ends before the mask leaves
-- the missing trailing parts at zero ('17/12/2026' with 'DD/MM/YYYY HH24:MI:SS').
CREATE OR REPLACE FUNCTION kaldo.to_date_ora(valor text, mascara text)
 RETURNS timestamp
 LANGUAGE plpgsql
 STABLE
AS $function$
DECLARE
  v text := btrim(valor);
  m text := mascara;
  n int;
BEGIN
  IF v IS NULL OR v = '' THEN
    RETURN NULL;
  END IF;
  n := (SELECT count(*) FROM regexp_matches(v, '[0-9]+', 'g'));
  WHILE (SELECT count(*) FROM regexp_matches(m, '[A-Za-z0-9]+', 'g')) > greatest(n, 1)
        AND m ~ '[^A-Za-z0-9]+[A-Za-z0-9]+$' LOOP
    m := regexp_replace(m, '[^A-Za-z0-9]+[A-Za-z0-9]+$', '');
  END LOOP;
  RETURN to_timestamp(v, m)::timestamp;
END $function$;

-- RPAD(text, n [, pad]): blanks added or the text cut to n characters; an
-- empty or NULL text, or n below 1, gives NULL as on Oracle.
CREATE OR REPLACE FUNCTION kaldo.rpad_ora(valor text, tamanho integer, preenchimento text DEFAULT ' ')
 RETURNS text
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT CASE WHEN valor IS NULL OR valor = '' OR tamanho IS NULL OR tamanho < 1
                   OR preenchimento IS NULL OR preenchimento = '' THEN NULL
              ELSE rpad(valor, tamanho, preenchimento) END
$function$;
