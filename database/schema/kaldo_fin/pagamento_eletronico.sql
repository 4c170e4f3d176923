-- An electronic payment file sent to a bank; its items are
-- KALDO_FIN.ITEM_PAGAMENTO_ELETRONICO.
CREATE TABLE kaldo_fin.pagamento_eletronico (
  sequencial_pagamento numeric NOT NULL,
  numero_pagamento numeric,
  data_pagamento timestamp(0),
  CONSTRAINT pagamento_eletronico_pkey PRIMARY KEY (sequencial_pagamento)
);
