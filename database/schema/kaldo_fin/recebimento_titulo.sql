-- The settlements of receivable titles (bank, cash, payroll, cancellation).
CREATE TABLE kaldo_fin.recebimento_titulo (
  sequencial_movimento_bancario numeric NOT NULL,
  sequencial_titulo_receber numeric NOT NULL,
  codigo_tipo_baixa numeric,
  data timestamp(0),
  valor_bruto numeric,
  valor_liquido numeric,
  CONSTRAINT recebimento_titulo_pkey PRIMARY KEY (sequencial_movimento_bancario, sequencial_titulo_receber)
);
CREATE INDEX recebimento_titulo_titulo ON kaldo_fin.recebimento_titulo USING btree (sequencial_titulo_receber);
