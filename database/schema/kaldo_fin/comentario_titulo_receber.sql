-- Collection follow-up comments of a receivable title.
CREATE SEQUENCE kaldo_fin.sq_comentario_titulo_receber START WITH 900000;

CREATE TABLE kaldo_fin.comentario_titulo_receber (
  id_comentario_titulo_receber numeric NOT NULL,
  sequencial_titulo_receber numeric NOT NULL,
  data_ocorrencia timestamp(0),
  comentario text,
  data_prox_ocorrencia timestamp(0),
  usuario varchar(30),
  id_ocorrencia_titulo_receber numeric,
  sequencial_cheque_pre numeric,
  CONSTRAINT comentario_titulo_receber_pkey PRIMARY KEY (id_comentario_titulo_receber)
);
CREATE INDEX comentario_titulo_receber_titulo ON kaldo_fin.comentario_titulo_receber USING btree (sequencial_titulo_receber);
