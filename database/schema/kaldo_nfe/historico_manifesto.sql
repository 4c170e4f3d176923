-- Recipient-manifest events sent for an access key, with the server's answer;
-- the latest event of a key is its highest ID_HISTORICO_MANIFESTO. Who sent
-- it and when come from the defaults: users insert neither.
CREATE SEQUENCE kaldo_nfe.sq_historico_manifesto START WITH 1;

CREATE TABLE kaldo_nfe.historico_manifesto (
  id_historico_manifesto numeric NOT NULL,
  chave_acesso varchar(44),
  codigo_empresa numeric,
  -- 1/CO confirmation, 2/CC awareness, 3/DO unknown, 4/OR not done, X disagreement
  evento varchar(2),
  justificativa varchar(255),
  webservice_retorno text,
  usuario varchar(30) DEFAULT upper(session_user),
  data_evento timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  CONSTRAINT historico_manifesto_pkey PRIMARY KEY (id_historico_manifesto)
);
CREATE INDEX historico_manifesto_chave ON kaldo_nfe.historico_manifesto (chave_acesso, id_historico_manifesto);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_nfe.historico_manifesto FROM kaldo_user;
