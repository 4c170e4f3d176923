CREATE SEQUENCE kaldo.sq_notificacao;

CREATE TABLE kaldo.notificacao (
  id_notificacao numeric NOT NULL,
  id_processo_notificacao numeric,
  data_criacao timestamp(0),
  usuario_criacao varchar(30),
  tipo varchar(1),
  remetente varchar(200),
  destinatario varchar(4000),
  assunto varchar(500),
  mensagem text,
  enviado numeric,
  tabela varchar(100),
  chave varchar(100),
  codigo_empresa numeric,
  CONSTRAINT notificacao_pkey PRIMARY KEY (id_notificacao)
);
