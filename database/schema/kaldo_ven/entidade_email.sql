-- E-mail addresses of an entity by kind ("FI" finance, "CP" purchases, "PE" personal, ...).
CREATE SEQUENCE kaldo_ven.sq_entidade_email START WITH 900000;

CREATE TABLE kaldo_ven.entidade_email (
  id_entidade_email numeric NOT NULL DEFAULT nextval('kaldo_ven.sq_entidade_email'::regclass),
  id_entidade numeric,
  email varchar(200),
  tipo_mail varchar(2),
  id_cliente_mail numeric,
  CONSTRAINT entidade_email_pkey PRIMARY KEY (id_entidade_email)
);
CREATE INDEX entidade_email_entidade ON kaldo_ven.entidade_email USING btree (id_entidade);
