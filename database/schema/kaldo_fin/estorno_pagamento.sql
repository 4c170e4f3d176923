-- A reversal of payable-title payments: the bank movement it reversed and the
-- movement it generated; its titles' shares are KALDO_FIN.ESTORNO_PAGAMENTO_TITULO.
CREATE TABLE kaldo_fin.estorno_pagamento (
  id_estorno_pagamento numeric NOT NULL,
  sequencial_movimento_estornado numeric,
  sequencial_movimento_estorno numeric,
  data timestamp(0),
  usuario varchar(30),
  CONSTRAINT estorno_pagamento_pkey PRIMARY KEY (id_estorno_pagamento)
);
CREATE TABLE kaldo_fin.estorno_pagamento_titulo (
  id_estorno_pagamento_titulo numeric NOT NULL,
  id_estorno_pagamento numeric NOT NULL REFERENCES kaldo_fin.estorno_pagamento (id_estorno_pagamento),
  sequencial_titulo_pagar numeric NOT NULL,
  codigo_tipo_baixa numeric,
  data timestamp(0),  -- the reversed payment's date
  valor numeric,
  juros numeric,
  desconto numeric,
  usuario varchar(30),  -- who made the reversed payment
  data_criacao timestamp(0),
  CONSTRAINT estorno_pagamento_titulo_pkey PRIMARY KEY (id_estorno_pagamento_titulo)
);
CREATE INDEX estorno_pagamento_titulo_titulo ON kaldo_fin.estorno_pagamento_titulo USING btree (sequencial_titulo_pagar);
