-- Audit log and user preferences.
CREATE TABLE IF NOT EXISTS kaldo.log_kaldo (
  usuario    varchar(30),
  data       timestamp(0),
  form       varchar(100),
  action     varchar(100),
  observacao varchar(4000)
);

CREATE SEQUENCE IF NOT EXISTS kaldo.sq_preferencia_usuario;
CREATE TABLE IF NOT EXISTS kaldo.preferencia_usuario (
  id_preferencia_usuario numeric PRIMARY KEY,
  username               varchar(30),
  form                   varchar(100),
  preferencia            bytea
);
