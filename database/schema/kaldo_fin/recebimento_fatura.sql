-- The settlements of receivable titles against an invoice (conversion).
CREATE TABLE kaldo_fin.recebimento_fatura (
  id_recebimento_fatura numeric NOT NULL,
  sequencial_titulo_receber numeric NOT NULL,
  codigo_tipo_baixa numeric,
  data timestamp(0),
  valor_bruto numeric,
  valor_liquido numeric,
  CONSTRAINT recebimento_fatura_pkey PRIMARY KEY (id_recebimento_fatura)
);
CREATE INDEX recebimento_fatura_titulo ON kaldo_fin.recebimento_fatura USING btree (sequencial_titulo_receber);
