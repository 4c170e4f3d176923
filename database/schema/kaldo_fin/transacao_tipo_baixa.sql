-- Stands in for the original's TRANSACAO_TIPO_BAIXA: the settlement
-- transactions with their liquidation id.
CREATE TABLE kaldo_fin.transacao_tipo_baixa (
  id_transacao_tipo_baixa numeric NOT NULL,
  id_transacao_liquidacao varchar(30),
  CONSTRAINT transacao_tipo_baixa_pkey PRIMARY KEY (id_transacao_tipo_baixa)
);
