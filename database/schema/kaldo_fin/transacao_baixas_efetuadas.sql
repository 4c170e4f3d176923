-- Stands in for the original's TRANSACAO_BAIXAS_EFETUADAS: the transaction
-- that settled a post-dated cheque.
CREATE TABLE kaldo_fin.transacao_baixas_efetuadas (
  sequencial_cheque_pre numeric NOT NULL,
  id_transacao_tipo_baixa numeric NOT NULL,
  CONSTRAINT transacao_baixas_efetuadas_pkey PRIMARY KEY (sequencial_cheque_pre, id_transacao_tipo_baixa)
);
