-- Fiscal document models: 65 NFC-e, 55 NF-e.
CREATE TABLE kaldo_pdv.modelo_documento_efd (
  id_modelo_documento_efd numeric NOT NULL,
  codigo varchar(2) NOT NULL,
  descricao varchar(60),
  CONSTRAINT pdv_modelo_documento_efd_pkey PRIMARY KEY (id_modelo_documento_efd)
);
