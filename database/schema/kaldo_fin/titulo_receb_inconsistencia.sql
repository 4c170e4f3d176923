-- Problems found while generating a title's boletos, one row per problem.
CREATE SEQUENCE kaldo_fin.sq_titulo_receb_inconsistencia START WITH 900000;

CREATE TABLE kaldo_fin.titulo_receb_inconsistencia (
  id_titulo_receb_inconsistencia numeric NOT NULL,
  sequencial_titulo_receber numeric,
  mensagem varchar(2000),
  CONSTRAINT titulo_receb_inconsistencia_pkey PRIMARY KEY (id_titulo_receb_inconsistencia)
);
CREATE INDEX titulo_receb_inconsistencia_titulo ON kaldo_fin.titulo_receb_inconsistencia USING btree (sequencial_titulo_receber);
