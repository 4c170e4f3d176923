-- Drivers of a manifest: those it was issued with and those included later.
CREATE SEQUENCE kaldo_fis.sq_mdfe_motorista;

CREATE TABLE kaldo_fis.mdfe_motorista (
  id_mdfe_motorista numeric NOT NULL,
  id_mdfe numeric NOT NULL REFERENCES kaldo_fis.mdfe (id_mdfe),
  id_entidade numeric,
  nome varchar(60),
  cpf varchar(11),
  CONSTRAINT mdfe_motorista_pkey PRIMARY KEY (id_mdfe_motorista)
);
CREATE INDEX mdfe_motorista_mdfe ON kaldo_fis.mdfe_motorista USING btree (id_mdfe);
