-- The divergences found when an NF-e's XML was imported: who imported it,
-- when, its key and the authority's code.
CREATE TABLE kaldo_mat.divergencia_xml (
  codigo_empresa numeric NOT NULL,
  chave_nfe varchar(44) NOT NULL,
  codigo_retorno_sefaz numeric NOT NULL,
  data_importacao timestamp(0) NOT NULL,
  usuario_importacao varchar(30),
  CONSTRAINT divergencia_xml_sefaz_fkey FOREIGN KEY (codigo_retorno_sefaz)
    REFERENCES kaldo_mat.divergencias_sefaz (codigo_retorno_sefaz)
);
CREATE INDEX divergencia_xml_empresa_data ON kaldo_mat.divergencia_xml (codigo_empresa, data_importacao);
