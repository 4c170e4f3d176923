-- Cargo insurers and their registration web service: the company's code and
-- credentials at the service, and whether cancellations left pending are sent
-- again (for up to numero_dia_envio days after the CT-e's emission).
CREATE TABLE kaldo_fis.seguradora (
  id_seguradora numeric NOT NULL,
  nome varchar(60),
  utiliza_web_service numeric DEFAULT 0,
  codigo_atm varchar(30),
  usuario_web_service varchar(60),
  senha_web_service varchar(60),
  bo_enviar_averbacao_pendente numeric DEFAULT 0,
  numero_dia_envio numeric,
  CONSTRAINT seguradora_pkey PRIMARY KEY (id_seguradora)
);
-- Written by the administration only (users read it).
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_fis.seguradora TO kaldo_administrador;
