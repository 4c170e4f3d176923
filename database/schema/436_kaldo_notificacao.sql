-- The notification queue that the boleto e-mail fills: templates of a
-- notification process, queued rows with their attachments (sent by a
-- sender outside the library), the entities' e-mail addresses, and each
-- company's boleto e-mail switch and template.
ALTER TABLE kaldo_fin.parametros
  ADD COLUMN IF NOT EXISTS enviar_email_boleto numeric,
  ADD COLUMN IF NOT EXISTS id_auto_texto       numeric;

CREATE TABLE IF NOT EXISTS kaldo.processo_notificacao (
  id_processo_notificacao numeric PRIMARY KEY
);
ALTER TABLE kaldo.processo_notificacao
  ADD COLUMN IF NOT EXISTS descricao         varchar(100),
  ADD COLUMN IF NOT EXISTS remetente_default varchar(200);

CREATE SEQUENCE IF NOT EXISTS kaldo.sq_auto_texto;
CREATE TABLE IF NOT EXISTS kaldo.auto_texto (
  id_auto_texto numeric PRIMARY KEY
);
ALTER TABLE kaldo.auto_texto
  ADD COLUMN IF NOT EXISTS id_processo_notificacao numeric,
  ADD COLUMN IF NOT EXISTS assunto                 varchar(500),
  ADD COLUMN IF NOT EXISTS mensagem                text;

CREATE SEQUENCE IF NOT EXISTS kaldo.sq_notificacao;
CREATE TABLE IF NOT EXISTS kaldo.notificacao (
  id_notificacao numeric PRIMARY KEY
);
ALTER TABLE kaldo.notificacao
  ADD COLUMN IF NOT EXISTS id_processo_notificacao numeric,
  ADD COLUMN IF NOT EXISTS data_criacao            timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_criacao         varchar(30),
  ADD COLUMN IF NOT EXISTS tipo                    varchar(1),
  ADD COLUMN IF NOT EXISTS remetente               varchar(200),
  ADD COLUMN IF NOT EXISTS destinatario            varchar(4000),
  ADD COLUMN IF NOT EXISTS assunto                 varchar(500),
  ADD COLUMN IF NOT EXISTS mensagem                text,
  ADD COLUMN IF NOT EXISTS enviado                 numeric,
  ADD COLUMN IF NOT EXISTS tabela                  varchar(100),
  ADD COLUMN IF NOT EXISTS chave                   varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_empresa          numeric;

CREATE SEQUENCE IF NOT EXISTS kaldo.sq_notificacao_anexo;
CREATE TABLE IF NOT EXISTS kaldo.notificacao_anexo (
  id_notificacao_anexo numeric PRIMARY KEY
);
ALTER TABLE kaldo.notificacao_anexo
  ADD COLUMN IF NOT EXISTS id_notificacao numeric,
  ADD COLUMN IF NOT EXISTS anexo          bytea,
  ADD COLUMN IF NOT EXISTS nome_arquivo   varchar(200);
CREATE INDEX IF NOT EXISTS notificacao_anexo_notificacao ON kaldo.notificacao_anexo (id_notificacao);

-- E-mail addresses of an entity by kind ("FI" finance, "CP" purchases, "PE" personal, ...).
CREATE SEQUENCE IF NOT EXISTS kaldo_ven.sq_entidade_email;
CREATE TABLE IF NOT EXISTS kaldo_ven.entidade_email (
  id_entidade_email numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.entidade_email
  ADD COLUMN IF NOT EXISTS id_entidade numeric,
  ADD COLUMN IF NOT EXISTS tipo_mail   varchar(2),
  ADD COLUMN IF NOT EXISTS email       varchar(200);
CREATE INDEX IF NOT EXISTS entidade_email_entidade ON kaldo_ven.entidade_email (id_entidade);

ALTER TABLE kaldo_ven.entidade
  ADD COLUMN IF NOT EXISTS codigo_entidade numeric,
  ADD COLUMN IF NOT EXISTS nome            varchar(100);
