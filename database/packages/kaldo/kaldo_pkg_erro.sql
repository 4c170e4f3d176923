CREATE SCHEMA kaldo_pkg_erro;
GRANT USAGE ON SCHEMA kaldo_pkg_erro TO kaldo_user;

-- The application error handler's text.
CREATE OR REPLACE FUNCTION kaldo_pkg_erro.mensagem_erro(p_mensagem text)
 RETURNS text
 LANGUAGE sql
 STABLE
AS $function$ SELECT p_mensagem $function$;

-- The text screens put into their own messages for a package error.
CREATE OR REPLACE FUNCTION kaldo_pkg_erro.mensagem_pkg(p_mensagem text)
 RETURNS text
 LANGUAGE sql
 STABLE
AS $function$ SELECT p_mensagem $function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_pkg_erro TO kaldo_user;
