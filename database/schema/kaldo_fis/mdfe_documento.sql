-- Documents carried by a cargo manifest, per unloading town:
-- MODELO_TIPO 1 CT-e, 2 CT, 3 NF-e, 4 NF. The key, number, series, date,
-- value, CNPJ and PIN are the paper document's (or a key of a document the
-- system does not hold); ID_ENTIDADE is the recipient of such a row.
CREATE SEQUENCE kaldo_fis.sq_mdfe_documento;

CREATE TABLE kaldo_fis.mdfe_documento (
  id_mdfe_documento numeric NOT NULL DEFAULT nextval('kaldo_fis.sq_mdfe_documento'::regclass),
  id_mdfe numeric NOT NULL REFERENCES kaldo_fis.mdfe (id_mdfe),
  modelo_tipo numeric,
  municipio_descarregamento_id numeric,
  id_nota_fiscal numeric,
  id_cte numeric,
  chave_acesso varchar(44),
  numero_documento numeric,
  serie varchar(5),
  data_emissao timestamp(0),
  valor numeric,
  cnpj varchar(14),
  pin varchar(9),
  id_entidade numeric,
  CONSTRAINT mdfe_documento_pkey PRIMARY KEY (id_mdfe_documento)
);
CREATE INDEX mdfe_documento_mdfe ON kaldo_fis.mdfe_documento USING btree (id_mdfe);
CREATE INDEX mdfe_documento_nota ON kaldo_fis.mdfe_documento USING btree (id_nota_fiscal);
CREATE INDEX mdfe_documento_cte ON kaldo_fis.mdfe_documento USING btree (id_cte);
