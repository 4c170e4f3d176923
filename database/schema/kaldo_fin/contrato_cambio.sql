-- Stands in for CONTRATO_CAMBIO, the exchange contracts whose movements settle
-- invoices of foreign-currency titles (the columns are ours).
CREATE TABLE kaldo_fin.contrato_cambio (
  id_contrato_cambio numeric NOT NULL,
  numero_contrato character varying(30),
  codigo_indice numeric,
  data_contrato timestamp without time zone,
  valor numeric,
  taxa_cambio numeric,
  -- The payable title the contract pays and the rate it fixes for it.
  sequencial_titulo_pagar numeric,
  valor_cambio numeric,
  CONSTRAINT contrato_cambio_pkey PRIMARY KEY (id_contrato_cambio)
);
CREATE INDEX contrato_cambio_titulo_pagar ON kaldo_fin.contrato_cambio USING btree (sequencial_titulo_pagar);
