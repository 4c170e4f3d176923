-- Documents addressed to the company (recipient-manifest list); a CT-e
-- entered automatically keeps its key here so that it is entered once.
CREATE SEQUENCE kaldo_fis.sq_mde_consultaretorno START WITH 900000;

CREATE TABLE kaldo_fis.mde_consultaretorno (
  id_mdeconsultaretorno numeric NOT NULL DEFAULT nextval('kaldo_fis.sq_mde_consultaretorno'),
  chave varchar(44) NOT NULL,
  codigo_empresa numeric,
  dhemi timestamp(0),
  tipo_consulta varchar(5),
  serie varchar(5),
  nnf numeric,
  situacao_nfe varchar(1),
  valor_total numeric,
  cnpj_emitente varchar(20),
  nome_emitente varchar(100),
  cienciaoperacao_confirmada varchar(1) DEFAULT 'N',
  xml_download varchar(1) DEFAULT 'N',
  xml_exportado varchar(1) DEFAULT 'N',
  arquivo_xml_invalido varchar(1) DEFAULT 'N',
  chave_importadamanual varchar(1) DEFAULT 'N',
  webservice_retorno varchar(200),
  data_hora_criacao timestamp(0),
  -- 1: the user chose not to import this document on the incoming list
  ignorar_importacao numeric DEFAULT 0,
  handle numeric,
  CONSTRAINT mde_consultaretorno_pkey PRIMARY KEY (id_mdeconsultaretorno),
  CONSTRAINT mde_consultaretorno_chave UNIQUE (chave)
);
