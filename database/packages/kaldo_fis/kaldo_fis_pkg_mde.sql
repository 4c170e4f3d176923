CREATE SCHEMA kaldo_fis_pkg_mde;
GRANT USAGE ON SCHEMA kaldo_fis_pkg_mde TO kaldo_user;

-- The situation of a received document at the authority, as the recipient
-- documents hold it: the key, "|" and its situation ("AUTORIZADA",
-- "CANCELADA", "DENEGADA" for the one-letter codes 1/A, 3/C, 2/D/G, else the
-- code as it stands); "|NÃO LOCALIZADA" without a row.
CREATE OR REPLACE FUNCTION kaldo_fis_pkg_mde.fn_situacao_chave(pn_cod_empresa character varying, pv_tipo_consulta character varying,
                                                               pv_chave character varying)
 RETURNS text
 LANGUAGE sql
 STABLE
AS $function$
  SELECT COALESCE(
           (SELECT concat(m.chave, '|',
                          CASE upper(m.situacao_nfe) WHEN '1' THEN 'AUTORIZADA' WHEN 'A' THEN 'AUTORIZADA'
                                                     WHEN '3' THEN 'CANCELADA' WHEN 'C' THEN 'CANCELADA'
                                                     WHEN '2' THEN 'DENEGADA' WHEN 'D' THEN 'DENEGADA' WHEN 'G' THEN 'DENEGADA'
                                                     ELSE m.situacao_nfe END)
              FROM kaldo_fis.mde_consultaretorno m
             WHERE m.chave = pv_chave
               AND (m.codigo_empresa IS NULL OR m.codigo_empresa::text = pn_cod_empresa)
             ORDER BY m.id_mdeconsultaretorno DESC
             LIMIT 1),
           '|NÃO LOCALIZADA')
$function$;

-- An individual recipient manifest: the event is recorded in the manifest
-- history with the answer the stand-in table holds for the key (a registered
-- event when it holds none).
CREATE OR REPLACE FUNCTION kaldo_fis_pkg_mde.manifesto_mde_individual(pv_manifesto_tipo character varying,
                                                                      pv_tipo_consulta character varying,
                                                                      pv_chave character varying,
                                                                      pv_codigo_empresa numeric,
                                                                      pv_justificativa character varying)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
BEGIN
  INSERT INTO kaldo_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, codigo_empresa, evento, justificativa,
              webservice_retorno, usuario, data_evento)
  VALUES (nextval('kaldo_nfe.sq_historico_manifesto'), pv_chave, pv_codigo_empresa, pv_manifesto_tipo,
          NULLIF(pv_justificativa, ''),
          COALESCE((SELECT r.resposta FROM kaldo_fis.mde_resposta_manifesto r WHERE r.chave_acesso = pv_chave),
                   '135|Evento registrado e vinculado a NF-e'),
          upper(session_user), LOCALTIMESTAMP(0));
END
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fis_pkg_mde TO kaldo_user;
