CREATE SCHEMA kaldo_mat_pkg_nota_entrada;
GRANT USAGE ON SCHEMA kaldo_mat_pkg_nota_entrada TO kaldo_user;

-- The substitute-taxpayer registration of an incoming customer return (by its
-- NF-e record): the returning customer's state registration when the note
-- carries ICMS substitution; null otherwise.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_entrada.busca_inscricao(p_id_nota_fiscal numeric)
 RETURNS text
 LANGUAGE sql
 STABLE
AS $function$
  SELECT max(c.inscricao_estadual)
    FROM kaldo_mat.nota_entrada ne
    JOIN kaldo_fin.cliente c ON c.codigo_cliente = ne.codigo_cliente
   WHERE ne.id_nota_fiscal = p_id_nota_fiscal
     AND COALESCE(kaldo_fis.valor_icms_substituicao_entr(ne.sequencial_nota_entrada), 0) > 0
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_nota_entrada.busca_inscricao(numeric) TO kaldo_user;

-- Note-supply mode of the session: 1 while the incoming-invoice list exists,
-- 0 when it goes, kept as the session setting kaldo.nota_suprimento.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_entrada.set_nota_suprimento(p_valor numeric)
 RETURNS void
 LANGUAGE sql
AS $function$
  SELECT set_config('kaldo.nota_suprimento', COALESCE(p_valor, 0)::text, false);
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_nota_entrada.set_nota_suprimento(numeric) TO kaldo_user;

-- Which notes an incoming note relates: 1 incoming notes, 2 outgoing notes
-- (when it has no incoming one), 0 neither.
CREATE OR REPLACE FUNCTION kaldo_mat_pkg_nota_entrada.verificanotareferenciada(p_sequencial_nota numeric)
 RETURNS numeric
 LANGUAGE sql
 STABLE
AS $function$
  SELECT CASE
           WHEN EXISTS (SELECT 1 FROM kaldo_mat.nota_entrada_documentos d
                         WHERE d.sequencial_nota_entrada = p_sequencial_nota AND d.nota_entrada_relacionada IS NOT NULL) THEN 1
           WHEN EXISTS (SELECT 1 FROM kaldo_mat.nota_entrada_documentos d
                         WHERE d.sequencial_nota_entrada = p_sequencial_nota AND d.nota_saida_relacionada IS NOT NULL) THEN 2
           ELSE 0
         END::numeric
$function$;

GRANT EXECUTE ON FUNCTION kaldo_mat_pkg_nota_entrada.verificanotareferenciada(numeric) TO kaldo_user;
