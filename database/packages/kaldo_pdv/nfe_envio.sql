-- KALDO_PDV.DATAVIGENCIANOTATECNICA: the date from which a technical note's
-- version applies to a company, model and environment; the most specific row
-- wins. Without any row the note is not in force (a date far ahead).
CREATE OR REPLACE FUNCTION kaldo_pdv.datavigencianotatecnica(p_codtecnico text, p_empresa numeric, p_modelo text, p_versao numeric, p_ambiente text)
 RETURNS timestamp without time zone
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(
    (SELECT v.data_vigencia FROM kaldo_pdv.vigencia_nota_tecnica v
      WHERE v.codigo_tecnico = p_codtecnico
        AND (v.codigo_empresa IS NULL OR v.codigo_empresa = p_empresa)
        AND COALESCE(v.modelo, COALESCE(p_modelo, '55')) = COALESCE(p_modelo, '55')
        AND v.versao = p_versao
        AND (v.ambiente IS NULL OR v.ambiente = upper(substr(p_ambiente, 1, 1)))
      ORDER BY (v.codigo_empresa IS NULL), (v.ambiente IS NULL)
      LIMIT 1),
    TIMESTAMP '2999-12-31 00:00:00')
$function$;
