CREATE SEQUENCE kaldo_fis.sq_romaneio_vale_pedagio START WITH 27000;

-- Toll vouchers.
CREATE TABLE kaldo_fis.romaneio_vale_pedagio (
  id_romaneio_vale_pedagio numeric NOT NULL,
  sequencial_romaneio numeric,
  fornecedor_cnpj varchar(20),
  num_comprovante varchar(20),
  responsavel_cnpj varchar(20),
  valor numeric,
  tipo varchar(2),
  combinacao_veicular varchar(2),
  CONSTRAINT romaneio_vale_pedagio_pkey PRIMARY KEY (id_romaneio_vale_pedagio)
);
