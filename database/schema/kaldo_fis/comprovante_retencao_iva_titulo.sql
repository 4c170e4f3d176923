-- Our name: the titles a withholding receipt covers, which the original's
-- RETORNA_TITULOS_COMPROVANTE reads from its own tables.
CREATE TABLE kaldo_fis.comprovante_retencao_iva_titulo (
  id_comprovante_retencao_iva numeric NOT NULL
    REFERENCES kaldo_fis.comprovante_retencao_iva (id_comprovante_retencao_iva),
  numero_titulo varchar(30) NOT NULL,
  CONSTRAINT comprovante_retencao_iva_titulo_pkey PRIMARY KEY (id_comprovante_retencao_iva, numero_titulo)
);
