-- The settlements of receivable titles by post-dated cheque.
CREATE TABLE kaldo_fin.recebimento_titulo_cheque (
  id_recebimento_titulo_cheque numeric NOT NULL,
  sequencial_titulo_receber numeric NOT NULL,
  codigo_tipo_baixa numeric,
  data timestamp(0),
  valor_bruto numeric,
  valor_liquido numeric,
  CONSTRAINT recebimento_titulo_cheque_pkey PRIMARY KEY (id_recebimento_titulo_cheque)
);
CREATE INDEX recebimento_titulo_cheque_titulo ON kaldo_fin.recebimento_titulo_cheque USING btree (sequencial_titulo_receber);
