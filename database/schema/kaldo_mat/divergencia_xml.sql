-- The divergences the key check of an imported XML found: the key, the
-- company, who imported it and when, and the tax authority's answer code.
CREATE TABLE kaldo_mat.divergencia_xml (
  id_divergencia_xml numeric NOT NULL,
  codigo_empresa numeric NOT NULL,
  chave_nfe varchar(44),
  data_importacao timestamp(0),
  usuario_importacao varchar(30),
  codigo_retorno_sefaz numeric REFERENCES kaldo_mat.divergencias_sefaz (codigo_retorno_sefaz),
  CONSTRAINT divergencia_xml_pkey PRIMARY KEY (id_divergencia_xml)
);
