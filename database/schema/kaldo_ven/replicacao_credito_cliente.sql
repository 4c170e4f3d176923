-- How the replication answers a history refresh per client: a client with
-- `indisponivel` 1 is never refreshed; `tentativas` counts the calls.
CREATE TABLE kaldo_ven.replicacao_credito_cliente (
  codigo_cliente numeric NOT NULL,
  indisponivel numeric,
  tentativas numeric DEFAULT 0,
  CONSTRAINT replicacao_credito_cliente_pkey PRIMARY KEY (codigo_cliente)
);
