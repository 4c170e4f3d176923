-- Formatting and look-up routines of the point of sale's consumer documents.

-- KALDO_PDV.SO_NUMERO: the digits of a text alone (null stays null).
CREATE OR REPLACE FUNCTION kaldo_pdv.so_numero(p_texto text)
 RETURNS text
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT regexp_replace(p_texto, '[^0-9]', '', 'g')
$function$;

-- KALDO_PDV.FORMAT_VALOR_NFCE: a value as the layout writes decimals: a point,
-- the given number of places, no thousands separator (null stays null).
CREATE OR REPLACE FUNCTION kaldo_pdv.format_valor_nfce(p_valor numeric, p_decimais numeric)
 RETURNS text
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT CASE WHEN p_valor IS NULL THEN NULL
              WHEN p_decimais <= 0 THEN round(p_valor)::text
              ELSE trim(to_char(round(p_valor, p_decimais::int),
                                'FM999999999999990.' || repeat('0', p_decimais::int))) END
$function$;

-- KALDO_PDV.FORMAT_DATE_NFCE: a date-time as the layout's dhEmi, in the
-- demo's zone offset (Brasília, -03:00).
CREATE OR REPLACE FUNCTION kaldo_pdv.format_date_nfce(p_data timestamp without time zone)
 RETURNS text
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT to_char(p_data, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00'
$function$;

-- KALDO_PDV.RETORNA_FORMA_PGTO_NFCE: indPag of the layout 3.10: 0 paid at
-- once (every receipt in cash, cheque or card: codes 01 to 05, 10 to 13),
-- 1 on credit (some other code), 2 without receipts.
CREATE OR REPLACE FUNCTION kaldo_pdv.retorna_forma_pgto_nfce(p_id_cupom numeric)
 RETURNS text
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE WHEN count(*) = 0 THEN '2'
              WHEN bool_and(fp.codigo_forma_pgto_sefaz IN ('01','02','03','04','05','10','11','12','13')) THEN '0'
              ELSE '1' END
    FROM kaldo_pdv.cupom_recebimento cr
    JOIN kaldo_pdv.forma_pagamento fp ON fp.id_forma_pagamento = cr.id_forma_pagamento
   WHERE cr.id_cupom = p_id_cupom
$function$;

-- KALDO_PDV.DESCRICAO_SITUACAO: the text of a coupon's situation letter.
CREATE OR REPLACE FUNCTION kaldo_pdv.descricao_situacao(p_situacao text)
 RETURNS text
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT CASE upper(p_situacao)
           WHEN 'D' THEN 'Em Digitação'
           WHEN 'P' THEN 'Processamento'
           WHEN 'A' THEN 'Autorizada'
           WHEN 'C' THEN 'Cancelada'
           WHEN 'G' THEN 'Denegada'
           WHEN 'B' THEN 'Não Transmitida'
           WHEN 'I' THEN 'Ignorada'
           ELSE p_situacao END
$function$;

-- KALDO_PDV.FORMAT_DATE_PDV: a date-time written in the workstation's format
-- (dd/mm/yyyy hh:mm:ss, the seconds optional) as a timestamp (null stays null).
CREATE OR REPLACE FUNCTION kaldo_pdv.format_date_pdv(p_data text)
 RETURNS timestamp(0) without time zone
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT CASE WHEN nullif(trim(p_data), '') IS NULL THEN NULL
              WHEN length(trim(p_data)) <= 10 THEN to_timestamp(trim(p_data), 'DD/MM/YYYY')::timestamp(0)
              ELSE to_timestamp(trim(p_data), 'DD/MM/YYYY HH24:MI:SS')::timestamp(0) END
$function$;
