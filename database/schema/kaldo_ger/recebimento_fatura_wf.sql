-- Invoice settlements waiting in the approval workflow (SITUACAO "P" pending).
CREATE TABLE kaldo_ger.recebimento_fatura_wf (
  id_recebimento_fatura_wf numeric NOT NULL,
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
  situacao varchar(1),
  CONSTRAINT recebimento_fatura_wf_pkey PRIMARY KEY (id_recebimento_fatura_wf)
);
CREATE INDEX recebimento_fatura_wf_titulo ON kaldo_ger.recebimento_fatura_wf USING btree (sequencial_titulo_receber);
