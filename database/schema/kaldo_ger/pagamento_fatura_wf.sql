-- Invoice payments of payable titles waiting in the approval workflow
-- (SITUACAO "P" pending).
CREATE TABLE kaldo_ger.pagamento_fatura_wf (
  id_pagamento_fatura_wf numeric NOT NULL,
  sequencial_titulo_pagar numeric NOT NULL,
  codigo_tipo_baixa numeric,
  data timestamp(0),
  valor numeric,
  juros numeric,
  desconto numeric,
  usuario varchar(30),
  data_criacao timestamp(0),
  situacao varchar(1),
  observacao varchar(200),  -- the payment's remark
  CONSTRAINT pagamento_fatura_wf_pkey PRIMARY KEY (id_pagamento_fatura_wf)
);
CREATE INDEX pagamento_fatura_wf_titulo ON kaldo_ger.pagamento_fatura_wf USING btree (sequencial_titulo_pagar);
