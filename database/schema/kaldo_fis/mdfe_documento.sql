-- Documents carried by a cargo manifest: an NF-e or a CT-e per row.
CREATE SEQUENCE kaldo_fis.sq_mdfe_documento;

CREATE TABLE kaldo_fis.mdfe_documento (
  id_mdfe_documento numeric NOT NULL DEFAULT nextval('kaldo_fis.sq_mdfe_documento'::regclass),
  id_mdfe numeric NOT NULL REFERENCES kaldo_fis.mdfe (id_mdfe),
  id_nota_fiscal numeric,
  id_cte numeric,
  CONSTRAINT mdfe_documento_pkey PRIMARY KEY (id_mdfe_documento)
);
CREATE INDEX mdfe_documento_nota ON kaldo_fis.mdfe_documento USING btree (id_nota_fiscal);
CREATE INDEX mdfe_documento_cte ON kaldo_fis.mdfe_documento USING btree (id_cte);
