-- States a manifest's trip passes through, in their order.
CREATE SEQUENCE kaldo_fis.sq_mdfe_uf_percurso;

CREATE TABLE kaldo_fis.mdfe_uf_percurso (
  id_mdfe_uf_percurso numeric NOT NULL DEFAULT nextval('kaldo_fis.sq_mdfe_uf_percurso'::regclass),
  id_mdfe numeric NOT NULL REFERENCES kaldo_fis.mdfe (id_mdfe),
  uf varchar(2),
  CONSTRAINT mdfe_uf_percurso_pkey PRIMARY KEY (id_mdfe_uf_percurso)
);
CREATE INDEX mdfe_uf_percurso_mdfe ON kaldo_fis.mdfe_uf_percurso USING btree (id_mdfe);
