-- What the boleto run asks of the database: our-numbers, open and updated
-- amounts of a title, the formatted beneficiary code, a title's instalment,
-- blanks removed, amounts in words and formatted tax numbers.
CREATE SCHEMA IF NOT EXISTS kaldo_fin_pkg_remessa;
GRANT USAGE ON SCHEMA kaldo_fin_pkg_remessa TO kaldo_user;

-- Our-number of a title: a number already set (and not ".") stays; otherwise
-- the next NUMERO_BOLETO of the bank when it numbers per bank
-- (TIPO_NUMERACAO_BOLETO "B"), else of the title's account (its own, else
-- the bank's default account). The counter row is locked until the caller's
-- transaction ends, so two sessions never take the same number.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_receber.geranossonumero(p_sequencial_titulo_receber numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  t record;
  b record;
  conta numeric;
  proximo numeric;
BEGIN
  SELECT * INTO t FROM kaldo_fin.titulo_receber
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título % não encontrado', p_sequencial_titulo_receber;
  END IF;
  IF NULLIF(trim(t.numero_titulo_banco), '') IS NOT NULL AND trim(t.numero_titulo_banco) <> '.' THEN
    RETURN;
  END IF;
  SELECT * INTO b FROM kaldo_fin.banco WHERE codigo_banco = t.codigo_banco;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Banco % não encontrado', t.codigo_banco;
  END IF;
  IF b.tipo_numeracao_boleto = 'B' THEN
    UPDATE kaldo_fin.banco SET numero_boleto = COALESCE(numero_boleto, 0) + 1
     WHERE codigo_banco = b.codigo_banco RETURNING numero_boleto INTO proximo;
  ELSE
    conta := COALESCE(t.sequencial_conta_corrente, b.sequencial_conta_corrente);
    UPDATE kaldo_fin.conta_corrente SET numero_boleto = COALESCE(numero_boleto, 0) + 1
     WHERE sequencial_conta_corrente = conta RETURNING numero_boleto INTO proximo;
    IF proximo IS NULL THEN
      RAISE EXCEPTION 'Conta corrente % não encontrada', conta;
    END IF;
  END IF;
  UPDATE kaldo_fin.titulo_receber SET numero_titulo_banco = proximo::text
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
END $$;

-- The open amount of a title at a date: its value less what was paid.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_receber.valor_aberto(p_sequencial_titulo_receber numeric,
  p_data timestamp) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL AND t.data_baixa <= p_data THEN 0 ELSE t.valor END
    FROM kaldo_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- The amount updated to a date: after the due date the fine once and the
-- daily interest per day late.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_receber.valor_atualizado(p_sequencial_titulo_receber numeric,
  p_data timestamp) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT round(t.valor
         + CASE WHEN p_data::date > t.data_vencimento::date
                THEN t.valor * COALESCE(t.multa, 0) / 100
                     + COALESCE(t.mora_diaria, 0) * (p_data::date - t.data_vencimento::date)
                ELSE 0 END, 2)
    FROM kaldo_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- The beneficiary code as the bank writes it: digits only, zero-padded to
-- the bank's width (seven for 104 and 033, six for 341, otherwise nine).
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_remessa.formata_codigo_cedente(p_banco numeric, p_codigo varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN NULLIF(regexp_replace(COALESCE(p_codigo, ''), '[^0-9]', '', 'g'), '') IS NULL THEN NULL
              ELSE lpad(regexp_replace(p_codigo, '[^0-9]', '', 'g'),
                        CASE WHEN p_banco IN (104, 33) THEN 7 WHEN p_banco = 341 THEN 6 ELSE 9 END, '0') END
$$;

-- The instalment of a title as three digits ("001"); "001" without one.
CREATE OR REPLACE FUNCTION kaldo_fin.parcela(p_sequencial_titulo_receber numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT lpad(COALESCE(trunc(t.parcela), 1)::text, 3, '0')
    FROM kaldo_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

CREATE OR REPLACE FUNCTION kaldo.retira_espacos(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT replace(p_texto, ' ', '') $$;

-- A CNPJ (14 digits) as 99.999.999/9999-99, a CPF (11) as 999.999.999-99;
-- anything else as it is.
CREATE OR REPLACE FUNCTION kaldo.formata_cnpj(p_texto varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d text := regexp_replace(COALESCE(p_texto, ''), '[^0-9]', '', 'g');
BEGIN
  IF length(d) = 14 THEN
    RETURN substr(d, 1, 2) || '.' || substr(d, 3, 3) || '.' || substr(d, 6, 3) || '/' || substr(d, 9, 4) || '-' || substr(d, 13, 2);
  ELSIF length(d) = 11 THEN
    RETURN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-' || substr(d, 10, 2);
  END IF;
  RETURN p_texto;
END $$;

-- 1 to 999 in words.
CREATE OR REPLACE FUNCTION kaldo.extenso_grupo(n int) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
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
END $$;

-- A whole number in words, "zero" for 0: the groups of three digits from the
-- highest, "e" before the last one when it is below 100 or whole hundreds.
CREATE OR REPLACE FUNCTION kaldo.extenso_numero(p numeric) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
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
END $$;

-- An amount in words with "real"/"reais" and "centavo"/"centavos"; whole
-- millions take "de"; the sign is not spoken.
CREATE OR REPLACE FUNCTION kaldo.extenso(p_valor numeric) RETURNS varchar LANGUAGE plpgsql IMMUTABLE AS $$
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
END $$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fin_pkg_titulo_receber TO kaldo_user;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fin_pkg_remessa TO kaldo_user;
