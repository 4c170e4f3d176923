-- Seals of a manifest's load.
CREATE SEQUENCE kaldo_fis.sq_mdfe_lacre;

CREATE TABLE kaldo_fis.mdfe_lacre (
  id_mdfe_lacre numeric NOT NULL DEFAULT nextval('kaldo_fis.sq_mdfe_lacre'::regclass),
  id_mdfe numeric NOT NULL REFERENCES kaldo_fis.mdfe (id_mdfe),
  numero_lacre varchar(20),
  CONSTRAINT mdfe_lacre_pkey PRIMARY KEY (id_mdfe_lacre)
);
CREATE INDEX mdfe_lacre_mdfe ON kaldo_fis.mdfe_lacre USING btree (id_mdfe);
