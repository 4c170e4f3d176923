CREATE SEQUENCE kaldo.sq_notificacao_anexo;

CREATE TABLE kaldo.notificacao_anexo (
  id_notificacao_anexo numeric NOT NULL,
  id_notificacao numeric,
  anexo bytea,
  nome_arquivo varchar(200),
  CONSTRAINT notificacao_anexo_pkey PRIMARY KEY (id_notificacao_anexo)
);
CREATE INDEX notificacao_anexo_notificacao ON kaldo.notificacao_anexo USING btree (id_notificacao);
