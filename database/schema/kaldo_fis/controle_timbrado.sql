-- Fiscal stamps (timbrados) of suppliers in the stamp country, with their validity.
CREATE TABLE kaldo_fis.controle_timbrado (
  id_controle_timbrado numeric NOT NULL,
  numero_timbrado varchar(20),
  codigo_fornecedor numeric,
  data_validade timestamp(0),
  CONSTRAINT controle_timbrado_pkey PRIMARY KEY (id_controle_timbrado)
);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_fis.controle_timbrado FROM kaldo_user;
