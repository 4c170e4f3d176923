-- Payments of a payable title inside an invoice of several titles; a
-- reversed payment keeps its row with DATA_ESTORNO set.
CREATE TABLE kaldo_fin.pagamento_fatura (
  id_pagamento_fatura numeric NOT NULL,
  sequencial_titulo_pagar numeric NOT NULL,
  codigo_tipo_baixa numeric,
  data timestamp(0),
  valor numeric,
  juros numeric,
  desconto numeric,
  data_estorno timestamp(0),
  observacao varchar(200),  -- the payment's remark, printed on the receipts
  CONSTRAINT pagamento_fatura_pkey PRIMARY KEY (id_pagamento_fatura)
);
CREATE INDEX pagamento_fatura_titulo ON kaldo_fin.pagamento_fatura USING btree (sequencial_titulo_pagar);
