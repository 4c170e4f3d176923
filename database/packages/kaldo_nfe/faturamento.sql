CREATE OR REPLACE FUNCTION kaldo_nfe.descricao_forma_emissao(p_forma numeric)
 RETURNS character varying
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT CASE p_forma
           WHEN 1 THEN 'Normal'
           WHEN 2 THEN 'Contingência FS'
           WHEN 3 THEN 'Contingência SCAN'
           WHEN 4 THEN 'Contingência EPEC'
           WHEN 5 THEN 'Contingência FS-DA'
           WHEN 6 THEN 'Contingência SVC-AN'
           WHEN 7 THEN 'Contingência SVC-RS'
           WHEN 9 THEN 'Contingência Off-line'
           ELSE p_forma::text END::varchar
$function$;

-- Texts of a situation: of an electronic document ('NF'), or of an incoming
-- note ('NE', the codes of KALDO_MAT.NOTA_ENTRADA.SITUACAO).
CREATE OR REPLACE FUNCTION kaldo_nfe.descricao_situacao(p_situacao character varying,
                                                        p_tipo character varying DEFAULT 'NF')
 RETURNS character varying
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT CASE WHEN upper(p_tipo) = 'NE' THEN
           CASE p_situacao
             WHEN 'A' THEN 'ABERTA'
             WHEN 'V' THEN 'ADVERTÊNCIAS'
             WHEN 'D' THEN 'DIVERGÊNCIAS'
             WHEN 'C' THEN 'CANCELADA'
             WHEN 'R' THEN 'DENEGADA'
             WHEN 'F' THEN 'FECHADA'
             WHEN 'O' THEN 'AG. ANÁLISE'
             WHEN 'L' THEN 'ANALISADO'
             ELSE p_situacao END
         ELSE
           CASE p_situacao
             WHEN 'D' THEN 'Em Digitação'
             WHEN 'P' THEN 'Em Processamento'
             WHEN 'A' THEN 'Autorizada'
             WHEN 'G' THEN 'Denegada'
             WHEN 'C' THEN 'Cancelada'
             WHEN 'I' THEN 'Inutilizada'
             ELSE p_situacao END
         END::varchar
$function$;

-- The caption and font colour of an incoming-invoice situation box, by the
-- box's code (D open, V warnings, I divergent, C cancelled, R denied,
-- F closed, O awaiting analysis, L analysed). The colours are ours: a
-- colour name or a BGR number as the screens' colour conversion reads them.
CREATE OR REPLACE FUNCTION kaldo_nfe.descricao_situacao_telas(INOUT situacao character varying,
                                                              OUT cor_label character varying)
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT CASE situacao
           WHEN 'D' THEN '* Abertas'
           WHEN 'V' THEN '* Advertências'
           WHEN 'I' THEN '* Divergentes'
           WHEN 'C' THEN '* Canceladas'
           WHEN 'R' THEN '* Denegadas'
           WHEN 'F' THEN '* Fechadas'
           WHEN 'O' THEN '* Ag. Análise'
           WHEN 'L' THEN '* Analisado'
           ELSE situacao END::varchar,
         CASE situacao
           WHEN 'D' THEN 'clWindowText'
           WHEN 'V' THEN '$000080FF'
           WHEN 'I' THEN 'clRed'
           WHEN 'C' THEN 'clGray'
           WHEN 'R' THEN 'clMaroon'
           WHEN 'F' THEN 'clBlue'
           WHEN 'O' THEN 'clFuchsia'
           WHEN 'L' THEN '6956042'
           ELSE 'clWindowText' END::varchar
$function$;
