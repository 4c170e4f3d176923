CREATE SEQUENCE kaldo.sq_auto_texto;

CREATE TABLE kaldo.auto_texto (
  id_auto_texto numeric NOT NULL,
  id_processo_notificacao numeric,
  assunto varchar(500),
  mensagem text,
  CONSTRAINT auto_texto_pkey PRIMARY KEY (id_auto_texto)
);
