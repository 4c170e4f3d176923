-- Loading towns of a manifest (KALDO_FIN.CIDADE).
CREATE SEQUENCE kaldo_fis.sq_mdfe_local_carregamento;

CREATE TABLE kaldo_fis.mdfe_local_carregamento (
  id_mdfe_local_carregamento numeric NOT NULL DEFAULT nextval('kaldo_fis.sq_mdfe_local_carregamento'::regclass),
  id_mdfe numeric NOT NULL REFERENCES kaldo_fis.mdfe (id_mdfe),
  codigo_cidade numeric,
  CONSTRAINT mdfe_local_carregamento_pkey PRIMARY KEY (id_mdfe_local_carregamento)
);
CREATE INDEX mdfe_local_carregamento_mdfe ON kaldo_fis.mdfe_local_carregamento USING btree (id_mdfe);
