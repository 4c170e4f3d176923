CREATE SCHEMA kaldo_fis_pkg_cte;
GRANT USAGE ON SCHEMA kaldo_fis_pkg_cte TO kaldo_user;

-- The database side of a cancelled ('C') or denied ('G') CT-e: its receivable
-- titles still open are written off on the date with the first settlement kind
-- of type 'N' (cancellation). A second call finds none open and changes nothing;
-- any other situation changes nothing.
CREATE OR REPLACE FUNCTION kaldo_fis_pkg_cte.cancelar_cte(p_id_cte numeric, p_data timestamp without time zone, p_situacao text)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  IF p_situacao IS NULL OR p_situacao NOT IN ('C', 'G') THEN
    RETURN;
  END IF;
  UPDATE kaldo_fin.titulo_receber t
     SET data_baixa = COALESCE(p_data, LOCALTIMESTAMP(0)),
         codigo_tipo_baixa = (SELECT min(b.codigo_tipo_baixa) FROM kaldo_fin.tipo_baixa b WHERE b.tipo = 'N'),
         usuario_baixa = upper(session_user)
    FROM kaldo_fis.cte_titulo_receber ct
   WHERE ct.id_cte = p_id_cte
     AND t.sequencial_titulo_receber = ct.sequencial_titulo_receber
     AND t.data_baixa IS NULL;
END $function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fis_pkg_cte TO kaldo_user;
