-- Cargo insurance of a manifest. RESPONSAVEL_SEGURO as the CT-e keeps it
-- (4 the issuer, 5 the contractor), written 1 and 2 in the manifest's text.
CREATE SEQUENCE kaldo_fis.sq_mdfe_seguro;

CREATE TABLE kaldo_fis.mdfe_seguro (
  id_mdfe_seguro numeric NOT NULL DEFAULT nextval('kaldo_fis.sq_mdfe_seguro'::regclass),
  id_mdfe numeric NOT NULL REFERENCES kaldo_fis.mdfe (id_mdfe),
  responsavel_seguro numeric,
  cnpj_responsavel varchar(14),
  nome_seguradora varchar(30),
  cnpj_seguradora varchar(14),
  numero_apolice varchar(20),
  CONSTRAINT mdfe_seguro_pkey PRIMARY KEY (id_mdfe_seguro)
);
CREATE INDEX mdfe_seguro_mdfe ON kaldo_fis.mdfe_seguro USING btree (id_mdfe);
