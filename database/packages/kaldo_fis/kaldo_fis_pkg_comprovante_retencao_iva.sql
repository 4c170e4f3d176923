CREATE SCHEMA kaldo_fis_pkg_comprovante_retencao_iva;
GRANT USAGE ON SCHEMA kaldo_fis_pkg_comprovante_retencao_iva TO kaldo_user;

-- The numbers of the titles a withholding receipt covers, joined with ", "
-- in their order.
CREATE OR REPLACE FUNCTION kaldo_fis_pkg_comprovante_retencao_iva.retorna_titulos_comprovante(p_id_comprovante numeric)
 RETURNS varchar
 LANGUAGE sql STABLE
AS $function$
  SELECT string_agg(t.numero_titulo, ', ' ORDER BY t.numero_titulo)
    FROM kaldo_fis.comprovante_retencao_iva_titulo t
   WHERE t.id_comprovante_retencao_iva = p_id_comprovante
$function$;

GRANT EXECUTE ON FUNCTION kaldo_fis_pkg_comprovante_retencao_iva.retorna_titulos_comprovante(numeric) TO kaldo_user;
