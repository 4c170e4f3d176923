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

-- Texts of an electronic document's situation and emission form.
CREATE OR REPLACE FUNCTION kaldo_nfe.descricao_situacao(p_situacao character varying)
 RETURNS character varying
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT CASE p_situacao
           WHEN 'D' THEN 'Em Digitação'
           WHEN 'P' THEN 'Em Processamento'
           WHEN 'A' THEN 'Autorizada'
           WHEN 'G' THEN 'Denegada'
           WHEN 'C' THEN 'Cancelada'
           WHEN 'I' THEN 'Inutilizada'
           ELSE p_situacao END::varchar
$function$;
