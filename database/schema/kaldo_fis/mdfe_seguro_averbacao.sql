-- Endorsements (averbações) of a manifest's cargo insurance.
CREATE SEQUENCE kaldo_fis.sq_mdfe_seguro_averbacao;

CREATE TABLE kaldo_fis.mdfe_seguro_averbacao (
  id_mdfe_seguro_averbacao numeric NOT NULL DEFAULT nextval('kaldo_fis.sq_mdfe_seguro_averbacao'::regclass),
  id_mdfe_seguro numeric NOT NULL REFERENCES kaldo_fis.mdfe_seguro (id_mdfe_seguro),
  numero_averbacao varchar(40),
  CONSTRAINT mdfe_seguro_averbacao_pkey PRIMARY KEY (id_mdfe_seguro_averbacao)
);
CREATE INDEX mdfe_seguro_averbacao_seguro ON kaldo_fis.mdfe_seguro_averbacao USING btree (id_mdfe_seguro);
