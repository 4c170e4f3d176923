-- Every change of a terminal's emission type.
CREATE SEQUENCE kaldo_pdv.sq_pdv_log_tipo_emissao;
CREATE TABLE kaldo_pdv.pdv_log_tipo_emissao (
  id_pdv_log_tipo_emissao numeric NOT NULL,
  sequencial_pdv numeric,
  data timestamp(0),
  motivo varchar(256),
  tipo_emissao numeric,
  usuario varchar(30),
  id_usuario numeric,
  contingencia_forma varchar(20),
  CONSTRAINT pdv_log_tipo_emissao_pkey PRIMARY KEY (id_pdv_log_tipo_emissao)
);
