CREATE TABLE kaldo_fis.modelo_documento_efd (
  id_modelo_documento numeric NOT NULL,
  codigo varchar(2),
  descricao varchar(100),
  eletronico numeric DEFAULT 0,
  CONSTRAINT modelo_documento_efd_pkey PRIMARY KEY (id_modelo_documento)
);
