-- The settlements of receivable titles against an invoice (conversion).
CREATE TABLE kaldo_fin.recebimento_fatura (
  id_recebimento_fatura numeric NOT NULL,
  sequencial_titulo_receber numeric NOT NULL,
  codigo_tipo_baixa numeric,
  data timestamp(0),
  valor_bruto numeric,
  valor_liquido numeric,
  acrescimo1 numeric,
  acrescimo2 numeric,
  desconto1 numeric,
  desconto2 numeric,
  valor_cotacao numeric,
  numero_comprovante_retencao varchar(30),
  data_pagamento timestamp(0),
  numero_fatura varchar(30),
  observacao varchar(2000),
  usuario varchar(30),
  data_criacao timestamp(0),
  CONSTRAINT recebimento_fatura_pkey PRIMARY KEY (id_recebimento_fatura)
);
CREATE INDEX recebimento_fatura_titulo ON kaldo_fin.recebimento_fatura USING btree (sequencial_titulo_receber);
