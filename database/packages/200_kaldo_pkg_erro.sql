-- KALDO.PKG_ERRO: the user's text for a raw error text. The raw texts that
-- reach it are already the server's primary messages (the packages' own
-- application errors are written for the user), so both answer the text as
-- given; an installation may replace them with its own wording.
CREATE SCHEMA IF NOT EXISTS kaldo_pkg_erro;
GRANT USAGE ON SCHEMA kaldo_pkg_erro TO kaldo_user;

-- The application error handler's text.
CREATE OR REPLACE FUNCTION kaldo_pkg_erro.mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT p_mensagem $$;

-- The text screens put into their own messages for a package error.
CREATE OR REPLACE FUNCTION kaldo_pkg_erro.mensagem_pkg(p_mensagem text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT p_mensagem $$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_pkg_erro TO kaldo_user;
