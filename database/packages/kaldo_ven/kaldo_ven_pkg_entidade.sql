CREATE SCHEMA kaldo_ven_pkg_entidade;
GRANT USAGE ON SCHEMA kaldo_ven_pkg_entidade TO kaldo_user;

-- The entity's phone (its FONE); null when it has none. The kind of phone
-- asked for is not told apart: an entity keeps one phone.
CREATE OR REPLACE FUNCTION kaldo_ven_pkg_entidade.telefone_entidade(p_entidade numeric, p_tipo text)
 RETURNS text
 LANGUAGE sql
 STABLE
AS $function$
  SELECT NULLIF(e.fone, '') FROM kaldo_ven.entidade e WHERE e.id_entidade = p_entidade
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_ven_pkg_entidade TO kaldo_user;
