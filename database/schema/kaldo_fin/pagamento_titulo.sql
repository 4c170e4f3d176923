-- Payments of a payable title, each through a bank movement; a reversed
-- payment keeps its row with DATA_ESTORNO set.
CREATE TABLE kaldo_fin.pagamento_titulo (
  id_pagamento_titulo numeric NOT NULL,
  sequencial_titulo_pagar numeric NOT NULL,
  sequencial_movimento_bancario numeric,
  codigo_tipo_baixa numeric,
  data timestamp(0),
  valor numeric,
  juros numeric,
  desconto numeric,
  data_estorno timestamp(0),
  id_titulo_pagar_modalidade numeric,  -- the modality row the payment settled, when one
  moeda_pagamento numeric,  -- the index the payment was made in; none: the title's
  observacao varchar(200),  -- the payment's remark, printed on the receipts
  CONSTRAINT pagamento_titulo_pkey PRIMARY KEY (id_pagamento_titulo)
);
CREATE INDEX pagamento_titulo_titulo ON kaldo_fin.pagamento_titulo USING btree (sequencial_titulo_pagar);
