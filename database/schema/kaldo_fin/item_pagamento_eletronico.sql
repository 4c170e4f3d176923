-- The payable titles sent in an electronic payment file; RETORNO stays null
-- until the bank's return names the item.
CREATE TABLE kaldo_fin.item_pagamento_eletronico (
  id_item_pagamento_eletronico numeric NOT NULL,
  sequencial_titulo_pagar numeric NOT NULL,
  retorno varchar(10),
  id_titulo_pagar_modalidade numeric,  -- the payment row the item sent
  CONSTRAINT item_pagamento_eletronico_pkey PRIMARY KEY (id_item_pagamento_eletronico)
);
CREATE INDEX item_pagamento_eletronico_titulo ON kaldo_fin.item_pagamento_eletronico USING btree (sequencial_titulo_pagar);
