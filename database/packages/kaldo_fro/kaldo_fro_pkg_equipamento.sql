CREATE SCHEMA kaldo_fro_pkg_equipamento;
GRANT USAGE ON SCHEMA kaldo_fro_pkg_equipamento TO kaldo_user;

CREATE OR REPLACE FUNCTION kaldo_fro_pkg_equipamento.uf_placa(p_placa text)
 RETURNS text
 LANGUAGE sql
 STABLE
AS $function$
  SELECT e.uf_placa FROM kaldo_fro.equipamento e
   WHERE upper(translate(e.numero_placa, '- .', '')) = upper(translate(p_placa, '- .', ''))
   ORDER BY e.codigo_equipamento LIMIT 1
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fro_pkg_equipamento TO kaldo_user;
