CREATE TABLE kaldo.processo_notificacao (
  id_processo_notificacao numeric NOT NULL,
  descricao varchar(100),
  remetente_default varchar(200),
  CONSTRAINT processo_notificacao_pkey PRIMARY KEY (id_processo_notificacao)
);
