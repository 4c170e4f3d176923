-- Freight-operation codes (CIOT) of a manifest and who is responsible for each.
CREATE SEQUENCE kaldo_fis.sq_mdfe_ciot;

CREATE TABLE kaldo_fis.mdfe_ciot (
  id_mdfe_ciot numeric NOT NULL DEFAULT nextval('kaldo_fis.sq_mdfe_ciot'::regclass),
  id_mdfe numeric NOT NULL REFERENCES kaldo_fis.mdfe (id_mdfe),
  registro_ciot varchar(12),
  cnpj_responsavel_ciot varchar(14),
  CONSTRAINT mdfe_ciot_pkey PRIMARY KEY (id_mdfe_ciot)
);
CREATE INDEX mdfe_ciot_mdfe ON kaldo_fis.mdfe_ciot USING btree (id_mdfe);
