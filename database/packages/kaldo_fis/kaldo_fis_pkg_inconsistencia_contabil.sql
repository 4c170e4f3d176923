CREATE SCHEMA kaldo_fis_pkg_inconsistencia_contabil;
GRANT USAGE ON SCHEMA kaldo_fis_pkg_inconsistencia_contabil TO kaldo_user;

-- The package state: per session, as package variables are. The table holds
-- every session's rows, so the application role reaches it only through the
-- package's routines, which run as their owner and touch the caller's session
-- alone.
CREATE TABLE kaldo_fis_pkg_inconsistencia_contabil.pendente (
  sessao text NOT NULL DEFAULT kaldo.sessao_atual(),
  ordem bigserial NOT NULL,
  codigo_empresa numeric,
  data timestamp(0) without time zone,
  chave numeric,
  especie character varying(30),
  documento character varying(60),
  descricao_erro character varying(4000)
);
CREATE INDEX pendente_sessao ON kaldo_fis_pkg_inconsistencia_contabil.pendente USING btree (sessao);
REVOKE ALL ON kaldo_fis_pkg_inconsistencia_contabil.pendente FROM PUBLIC, kaldo_user;
REVOKE ALL ON SEQUENCE kaldo_fis_pkg_inconsistencia_contabil.pendente_ordem_seq FROM PUBLIC, kaldo_user;

CREATE OR REPLACE FUNCTION kaldo_fis_pkg_inconsistencia_contabil.grava_inconsistencia()
 RETURNS void
 LANGUAGE sql
 SECURITY DEFINER
 SET search_path TO 'pg_catalog', 'pg_temp'
AS $function$
  INSERT INTO kaldo_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM kaldo_fis_pkg_inconsistencia_contabil.pendente
   WHERE sessao = kaldo.sessao_atual()
   ORDER BY ordem
$function$;

CREATE OR REPLACE FUNCTION kaldo_fis_pkg_inconsistencia_contabil.registra_inconsistencia(p_codigo_empresa numeric, p_data timestamp without time zone, p_chave numeric, p_especie text, p_documento text, p_descricao_erro text)
 RETURNS void
 LANGUAGE sql
 SECURITY DEFINER
 SET search_path TO 'pg_catalog', 'pg_temp'
AS $function$
  INSERT INTO kaldo_fis_pkg_inconsistencia_contabil.pendente
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  VALUES (p_codigo_empresa, p_data, p_chave, p_especie, p_documento, p_descricao_erro)
$function$;

CREATE OR REPLACE FUNCTION kaldo_fis_pkg_inconsistencia_contabil.zera_inconsistencia()
 RETURNS void
 LANGUAGE sql
 SECURITY DEFINER
 SET search_path TO 'pg_catalog', 'pg_temp'
AS $function$
  DELETE FROM kaldo_fis_pkg_inconsistencia_contabil.pendente WHERE sessao = kaldo.sessao_atual()
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fis_pkg_inconsistencia_contabil TO kaldo_user;
-- The routines run as their owner, who reaches the pending rows and writes
-- the session's inconsistencies.
ALTER FUNCTION kaldo_fis_pkg_inconsistencia_contabil.grava_inconsistencia() OWNER TO kaldo_rotinas;
ALTER FUNCTION kaldo_fis_pkg_inconsistencia_contabil.registra_inconsistencia(numeric, timestamp without time zone, numeric, text, text, text) OWNER TO kaldo_rotinas;
ALTER FUNCTION kaldo_fis_pkg_inconsistencia_contabil.zera_inconsistencia() OWNER TO kaldo_rotinas;
GRANT USAGE ON SCHEMA kaldo_fis_pkg_inconsistencia_contabil TO kaldo_rotinas;
GRANT SELECT, INSERT, DELETE ON kaldo_fis_pkg_inconsistencia_contabil.pendente TO kaldo_rotinas;
GRANT USAGE ON SEQUENCE kaldo_fis_pkg_inconsistencia_contabil.pendente_ordem_seq TO kaldo_rotinas;
GRANT INSERT ON kaldo_fis.inconsistencia_contabilizacao TO kaldo_rotinas;
