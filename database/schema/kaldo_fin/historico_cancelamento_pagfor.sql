-- The electronic payments of a payable title that were cancelled: the item
-- as it stood (its return, its settlement) and who cancelled it when.
CREATE TABLE kaldo_fin.historico_cancelamento_pagfor (
  id_historico_cancelamento_pagfor numeric NOT NULL,
  sequencial_titulo_pagar numeric NOT NULL,
  sequencial_pagamento numeric,
  data_pagamento timestamp(0),
  id_titulo_pagar_modalidade numeric,
  retorno varchar(1),  -- "E" sent, "O" ok, "R" rejected, "F" finished
  usuario_cancelamento varchar(30),
  data_cancelamento timestamp(0),
  data_baixa timestamp(0),
  CONSTRAINT historico_cancelamento_pagfor_pkey PRIMARY KEY (id_historico_cancelamento_pagfor)
);
CREATE INDEX historico_cancelamento_pagfor_titulo ON kaldo_fin.historico_cancelamento_pagfor USING btree (sequencial_titulo_pagar);
