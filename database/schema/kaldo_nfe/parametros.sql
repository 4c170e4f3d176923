-- Document-server settings. The server's password is no column here: every
-- application role reads this table, so it is an installation setting of the
-- user's private settings file (Software\Kaldo\eDoc\Senha, value
-- Empresa<code>), as the CSRT code is. Only the administration role writes
-- these settings (edoc_host is where the next send of anyone goes). The
-- xml_ columns address the document server's received-document side, whose
-- password is likewise a setting (Software\Kaldo\XmlDb\Senha, Empresa<code>).
CREATE TABLE kaldo_nfe.parametros (
  codigo_empresa numeric NOT NULL,
  edoc_host varchar(200),
  edoc_porta varchar(10),
  edoc_grupo varchar(100),
  edoc_usuario varchar(100),
  edoc_delimitador varchar(10),
  edoc_serie_scan varchar(10),
  edoc_motivos_contingencia varchar(4000),
  impressoras_edoc varchar(4000),
  versao_cte_modal varchar(10),
  qtd_dias_notificacao numeric,
  identificacao_ambiente_nfe numeric,
  id_csrt_resp_tecnico numeric,
  envia_hash_resp_tecnico numeric,
  ativa_controle_epec numeric,
  controle_epec_intervalo numeric,
  versao_xml varchar(10),
  cnpj_resp_tecnico varchar(14),
  nome_resp_tecnico varchar(60),
  email_resp_tecnico varchar(60),
  fone_resp_tecnico varchar(14),
  xml_usuario varchar(100),
  xml_host varchar(200),
  xml_porta varchar(10),
  xml_grupo varchar(100),
  CONSTRAINT parametros_pkey PRIMARY KEY (codigo_empresa)
);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_nfe.parametros FROM kaldo_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_nfe.parametros TO kaldo_administrador;
