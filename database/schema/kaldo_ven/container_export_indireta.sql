CREATE SEQUENCE kaldo_ven.sq_container_export_indireta;

CREATE TABLE kaldo_ven.container_export_indireta (
  id_container_export_indireta numeric NOT NULL DEFAULT nextval('kaldo_ven.sq_container_export_indireta'::regclass),
  id_container numeric,
  numero_re varchar(30),
  chave_acesso_entrada varchar(44),
  CONSTRAINT container_export_indireta_pkey PRIMARY KEY (id_container_export_indireta)
);
