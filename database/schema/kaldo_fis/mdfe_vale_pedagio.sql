-- Toll vouchers of a manifest, with the vehicle combination they were bought for.
CREATE SEQUENCE kaldo_fis.sq_mdfe_vale_pedagio;

CREATE TABLE kaldo_fis.mdfe_vale_pedagio (
  id_mdfe_vale_pedagio numeric NOT NULL DEFAULT nextval('kaldo_fis.sq_mdfe_vale_pedagio'::regclass),
  id_mdfe numeric NOT NULL REFERENCES kaldo_fis.mdfe (id_mdfe),
  fornecedor_cnpj varchar(14),
  responsavel_cnpj varchar(14),
  num_comprovante varchar(20),
  valor numeric,
  tipo varchar(2),
  combinacao_veicular varchar(2),
  CONSTRAINT mdfe_vale_pedagio_pkey PRIMARY KEY (id_mdfe_vale_pedagio)
);
CREATE INDEX mdfe_vale_pedagio_mdfe ON kaldo_fis.mdfe_vale_pedagio USING btree (id_mdfe);
