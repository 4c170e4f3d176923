-- KALDO_FIN.PKG_TITULO_RECEBER: receivable titles.
CREATE SCHEMA IF NOT EXISTS kaldo_fin_pkg_titulo_receber;
GRANT USAGE ON SCHEMA kaldo_fin_pkg_titulo_receber TO kaldo_user;

-- The printed number of an instalment: number, separator, instalment. An
-- empty separator takes the company's SEPARADOR_SUFIXO_PARCELA ("-" when it
-- has none); an empty format writes the instalment with two digits, a format
-- of zeros with as many digits as it has.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_titulo_receber.formatanumerotituloreceber(
  p_codigo_empresa numeric, p_numero_titulo varchar, p_parcela numeric,
  p_separador varchar, p_formato varchar) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  sep text := NULLIF(p_separador, '');
  digitos int := COALESCE(NULLIF(length(p_formato), 0), 2);
BEGIN
  IF sep IS NULL THEN
    SELECT NULLIF(separador_sufixo_parcela, '') INTO sep
      FROM kaldo_fin.parametros WHERE codigo_empresa = p_codigo_empresa;
  END IF;
  IF p_parcela IS NULL THEN RETURN trim(p_numero_titulo); END IF;
  RETURN trim(p_numero_titulo) || COALESCE(sep, '-') || lpad(trunc(p_parcela)::text, digitos, '0');
END $$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fin_pkg_titulo_receber TO kaldo_user;
