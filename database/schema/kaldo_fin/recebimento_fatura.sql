-- The settlements of receivable titles against an invoice (conversion).
-- Our sequence: the original's key came from the database on insert.
CREATE SEQUENCE kaldo_fin.sq_recebimento_fatura;

CREATE TABLE kaldo_fin.recebimento_fatura (
  sequencial_recebimento_fatura numeric NOT NULL DEFAULT nextval('kaldo_fin.sq_recebimento_fatura'),
  sequencial_titulo_receber numeric NOT NULL,
  codigo_tipo_baixa numeric,
  data timestamp(0),
  valor_bruto numeric,
  valor_liquido numeric,
  acrescimo1 numeric,
  acrescimo2 numeric,
  desconto1 numeric,
  desconto2 numeric,
  -- Ledger account codes of the two additions and two discounts.
  conta_acrescimo1 numeric,
  conta_acrescimo2 numeric,
  conta_desconto1 numeric,
  conta_desconto2 numeric,
  valor_cotacao numeric,
  numero_comprovante_retencao varchar(30),
  data_pagamento timestamp(0),
  numero_fatura varchar(30),
  observacao varchar(2000),
  usuario varchar(30),
  data_criacao timestamp(0),
  -- Our column: the conversion (CONVERSAO_TITULO_RECEBER) whose OK wrote
  -- this row for an origin title; null for every other settlement.
  sequencial_conversao numeric,
  CONSTRAINT recebimento_fatura_pkey PRIMARY KEY (sequencial_recebimento_fatura)
);
CREATE INDEX recebimento_fatura_titulo ON kaldo_fin.recebimento_fatura USING btree (sequencial_titulo_receber);
CREATE INDEX recebimento_fatura_conversao ON kaldo_fin.recebimento_fatura USING btree (sequencial_conversao);
-- Keeps the title's received value and settlement in step with its rows.
CREATE TRIGGER recebimento_fatura_baixa AFTER INSERT OR UPDATE OR DELETE ON kaldo_fin.recebimento_fatura
  FOR EACH ROW EXECUTE FUNCTION kaldo_fin.sincroniza_baixa_titulo_receber();
