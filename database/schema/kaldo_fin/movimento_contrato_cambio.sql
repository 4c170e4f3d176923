-- Stands in for the exchange-contract movements of invoice settlements (our
-- names): the foreign value settled through a contract and its conversion rate.
CREATE TABLE kaldo_fin.movimento_contrato_cambio (
  id_movimento_contrato_cambio numeric NOT NULL,
  id_recebimento_fatura numeric NOT NULL,
  id_contrato_cambio numeric NOT NULL,
  valor numeric,
  taxa_conversao numeric,
  CONSTRAINT movimento_contrato_cambio_pkey PRIMARY KEY (id_movimento_contrato_cambio)
);
CREATE INDEX movimento_contrato_cambio_contrato ON kaldo_fin.movimento_contrato_cambio USING btree (id_contrato_cambio);
CREATE INDEX movimento_contrato_cambio_fatura ON kaldo_fin.movimento_contrato_cambio USING btree (id_recebimento_fatura);
