CREATE SEQUENCE kaldo_fin.sq_recebimento_titulo_cheque;

-- The settlements of receivable titles by post-dated cheque.
CREATE TABLE kaldo_fin.recebimento_titulo_cheque (
  id_recebimento_titulo_cheque numeric NOT NULL,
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
  -- The currency received (an index).
  moeda_recebimento numeric,
  -- Ledger account codes of the two additions and two discounts.
  conta_acrescimo1 numeric,
  conta_acrescimo2 numeric,
  conta_desconto1 numeric,
  conta_desconto2 numeric,
  usuario varchar(30),
  data_criacao timestamp(0),
  CONSTRAINT recebimento_titulo_cheque_pkey PRIMARY KEY (id_recebimento_titulo_cheque)
);
CREATE INDEX recebimento_titulo_cheque_titulo ON kaldo_fin.recebimento_titulo_cheque USING btree (sequencial_titulo_receber);
-- Keeps the title's received value and settlement in step with its rows.
CREATE TRIGGER recebimento_titulo_cheque_baixa AFTER INSERT OR UPDATE OR DELETE ON kaldo_fin.recebimento_titulo_cheque
  FOR EACH ROW EXECUTE FUNCTION kaldo_fin.sincroniza_baixa_titulo_receber();
