-- The point of sale's settings of each company: the document server, the
-- layout versions and the technical responsible. The server's password is an
-- installation setting, never a column (Software\Kaldo\eDoc\Senha).
CREATE TABLE kaldo_pdv.parametros (
  codigo_empresa numeric NOT NULL REFERENCES kaldo_pdv.empresa (codigo_empresa),
  edoc_usuario varchar(60),
  edoc_host varchar(100),
  edoc_porta varchar(10),
  edoc_grupo varchar(60),
  edoc_serie_scan varchar(5),
  edoc_motivos_contingencia varchar(2000),
  edoc_delimitador varchar(5),
  versao_xml_nfce varchar(5),
  versao_xml varchar(5),
  impressoras_edoc varchar(2000),
  -- tpAmb of the published layout: 1 production, 2 test.
  identificacao_ambiente_nfce numeric DEFAULT 2,
  tipo_emissao_contingencia numeric,
  contingencia_forma varchar(20),
  cnpj_resp_tecnico varchar(20),
  nome_resp_tecnico varchar(60),
  email_resp_tecnico varchar(60),
  fone_resp_tecnico varchar(20),
  -- CF-e SAT: the reply field delimiter, the software house, the layout
  -- version, the document model and the AC signature.
  sat_delimitador varchar(5),
  cnpj_software_house varchar(20),
  sat_versao varchar(10),
  sat_id_modelo_documento numeric,
  sat_sign_ac varchar(400),
  CONSTRAINT pdv_parametros_pkey PRIMARY KEY (codigo_empresa)
);
-- Written by the administration only (users read it).
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_pdv.parametros TO kaldo_administrador;
