-- Sanitary certificates.
CREATE SEQUENCE kaldo_ven.sq_romaneio_certificado START WITH 27000;

CREATE TABLE kaldo_ven.romaneio_certificado (
  id_romaneio_certificado numeric NOT NULL,
  sequencial_romaneio numeric,
  certificado_sanitario_nacional varchar(30),
  CONSTRAINT romaneio_certificado_pkey PRIMARY KEY (id_romaneio_certificado)
);
