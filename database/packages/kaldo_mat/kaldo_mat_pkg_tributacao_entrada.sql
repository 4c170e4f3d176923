CREATE SCHEMA kaldo_mat_pkg_tributacao_entrada;
GRANT USAGE ON SCHEMA kaldo_mat_pkg_tributacao_entrada TO kaldo_user;

-- The automatic tax lines (origem 'A') of an incoming note, derived again
-- from its items: one line per tax type (1 ICMS, 2 IPI, 3 PIS, 4 COFINS,
-- 11 ISS), CFOP, taxation type and rate, with bases and values summed. An item
-- with a value is taxed (1), one without is "Outras" (3). Items with a rate
-- differential add an ICMS line of taxation 4. Lines typed by hand ('M')
-- stay as they are. The note's ICMS readers count taxed lines (taxation 1)
-- only, so the differential is never summed into the note's own ICMS.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_tributacao_entrada.gera_tributacao_item(p_sequencial_nota numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  DELETE FROM kaldo_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_sequencial_nota AND COALESCE(origem, 'A') = 'A';
  WITH impostos AS (
    SELECT i.codigo_natureza_operacao cfop, t.tipo, t.base, t.aliquota, t.valor
      FROM kaldo_mat.item_entrada i
     CROSS JOIN LATERAL (VALUES
       (1, i.base_calculo_icms, i.aliquota_icms_nfe, i.valor_icms_nfe),
       (2, i.base_calculo_ipi, i.aliquota_ipi_nfe, i.valor_ipi_nfe),
       (3, i.base_calculo_pis, i.aliquota_percentual_pis, i.valor_pis_nfe),
       (4, i.base_calculo_cofins, i.aliquota_percentual_cofins, i.valor_cofins_nfe),
       (11, i.base_calculo_iss, i.aliquota_iss, i.valor_iss)) t(tipo, base, aliquota, valor)
     WHERE i.sequencial_nota_entrada = p_sequencial_nota
       AND (COALESCE(t.base, 0) <> 0 OR COALESCE(t.valor, 0) <> 0)
    UNION ALL
    SELECT i.codigo_natureza_operacao, 0, i.valor_total, i.diferencial_aliquota,
           round(COALESCE(i.valor_total, 0) * i.diferencial_aliquota / 100, 2)
      FROM kaldo_mat.item_entrada i
     WHERE i.sequencial_nota_entrada = p_sequencial_nota AND COALESCE(i.diferencial_aliquota, 0) > 0
  ), linhas AS (
    SELECT cfop, CASE WHEN tipo = 0 THEN 1 ELSE tipo END tipo,
           CASE WHEN tipo = 0 THEN 4 WHEN COALESCE(valor, 0) <> 0 THEN 1 ELSE 3 END tributacao,
           COALESCE(aliquota, 0) aliquota, SUM(COALESCE(base, 0)) base, SUM(COALESCE(valor, 0)) valor,
           MAX(CASE WHEN tipo = 0 THEN aliquota END) diferencial
      FROM impostos
     GROUP BY 1, 2, 3, 4
  )
  INSERT INTO kaldo_mat.tributacao_entrada
    (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao,
     codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, imposto_calculado,
     diferencial_aliquota, origem, destacado)
  SELECT nextval('kaldo_mat.sq_tributacao_entrada'), p_sequencial_nota, tipo, tributacao, cfop,
         base, aliquota, valor, valor, diferencial, 'A', 1
    FROM linhas
   ORDER BY tipo, cfop, tributacao, aliquota;
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_tributacao_entrada.gera_tributacao_item(numeric) TO kaldo_user;
