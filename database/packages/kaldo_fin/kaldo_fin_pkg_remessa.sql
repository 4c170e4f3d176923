CREATE SCHEMA kaldo_fin_pkg_remessa;
GRANT USAGE ON SCHEMA kaldo_fin_pkg_remessa TO kaldo_user;

-- The beneficiary code as the bank writes it: digits only, zero-padded to
-- the bank's width (seven for 104 and 033, six for 341, otherwise nine).
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_remessa.formata_codigo_cedente(p_banco numeric, p_codigo character varying)
 RETURNS character varying
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT CASE WHEN NULLIF(regexp_replace(COALESCE(p_codigo, ''), '[^0-9]', '', 'g'), '') IS NULL THEN NULL
              ELSE lpad(regexp_replace(p_codigo, '[^0-9]', '', 'g'),
                        CASE WHEN p_banco IN (104, 33) THEN 7 WHEN p_banco = 341 THEN 6 ELSE 9 END, '0') END
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fin_pkg_remessa TO kaldo_user;
