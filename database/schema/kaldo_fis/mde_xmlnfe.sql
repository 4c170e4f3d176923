-- The received XML documents by access key (NF-e and CT-e addressed to the
-- company), as the manifest service stored them.
CREATE TABLE kaldo_fis.mde_xmlnfe (
  id_mde_xmlnfe numeric NOT NULL,
  chave varchar(44) NOT NULL,
  codigo_empresa numeric,
  arquivo_zip_nome varchar(200),
  arquivo_xml text,
  CONSTRAINT mde_xmlnfe_pkey PRIMARY KEY (id_mde_xmlnfe)
);
CREATE INDEX mde_xmlnfe_chave ON kaldo_fis.mde_xmlnfe USING btree (chave);
