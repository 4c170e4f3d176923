CREATE TABLE kaldo_fis.modelo_documento_efd (
  id_modelo_documento_efd numeric NOT NULL,
  codigo varchar(2),
  descricao varchar(100),
  eletronico numeric DEFAULT 0,
  -- defaults of a note of the model: series, its number format (an Oracle
  -- format such as "000") and species
  serie_padrao varchar(5),
  formato_serie varchar(20),
  especie_padrao varchar(5),
  CONSTRAINT modelo_documento_efd_pkey PRIMARY KEY (id_modelo_documento_efd)
);
