-- KALDO_FIS.PKG_INCONSISTENCIA_CONTABIL: the package state of the on-line
-- accounting. A failed posting is kept for the session (registra_inconsistencia,
-- called where the posting fails, before it raises its "CTB_ONLINE" error);
-- grava_inconsistencia writes what is kept into
-- KALDO_FIS.INCONSISTENCIA_CONTABILIZACAO and zera_inconsistencia forgets it.
CREATE SCHEMA IF NOT EXISTS kaldo_fis_pkg_inconsistencia_contabil;
GRANT USAGE ON SCHEMA kaldo_fis_pkg_inconsistencia_contabil TO kaldo_user;

-- The package state: per session, as package variables are.
CREATE TABLE IF NOT EXISTS kaldo_fis_pkg_inconsistencia_contabil.pendente (
  sessao         text NOT NULL DEFAULT kaldo.sessao_atual(),
  ordem          bigserial,
  codigo_empresa numeric,
  data           timestamp(0),
  chave          numeric,
  especie        varchar(30),
  documento      varchar(60),
  descricao_erro varchar(4000)
);
CREATE INDEX IF NOT EXISTS pendente_sessao ON kaldo_fis_pkg_inconsistencia_contabil.pendente (sessao);
GRANT SELECT, INSERT, DELETE ON kaldo_fis_pkg_inconsistencia_contabil.pendente TO kaldo_user;
GRANT USAGE, SELECT ON SEQUENCE kaldo_fis_pkg_inconsistencia_contabil.pendente_ordem_seq TO kaldo_user;

CREATE OR REPLACE FUNCTION kaldo_fis_pkg_inconsistencia_contabil.registra_inconsistencia(
    p_codigo_empresa numeric, p_data timestamp, p_chave numeric, p_especie text,
    p_documento text, p_descricao_erro text) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO kaldo_fis_pkg_inconsistencia_contabil.pendente
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  VALUES (p_codigo_empresa, p_data, p_chave, p_especie, p_documento, p_descricao_erro)
$$;

CREATE OR REPLACE FUNCTION kaldo_fis_pkg_inconsistencia_contabil.grava_inconsistencia() RETURNS void
LANGUAGE sql AS $$
  INSERT INTO kaldo_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM kaldo_fis_pkg_inconsistencia_contabil.pendente
   WHERE sessao = kaldo.sessao_atual()
   ORDER BY ordem
$$;

CREATE OR REPLACE FUNCTION kaldo_fis_pkg_inconsistencia_contabil.zera_inconsistencia() RETURNS void
LANGUAGE sql AS $$
  DELETE FROM kaldo_fis_pkg_inconsistencia_contabil.pendente WHERE sessao = kaldo.sessao_atual()
$$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fis_pkg_inconsistencia_contabil TO kaldo_user;
