CREATE SEQUENCE kaldo_fis.sq_romaneio_pagamento_prazo START WITH 27000;

CREATE TABLE kaldo_fis.romaneio_pagamento_prazo (
  id_romaneio_pagamento_prazo numeric NOT NULL,
  id_romaneio_pagamento_frete numeric,
  data_vencimento timestamp(0),
  valor_parcela numeric,
  CONSTRAINT romaneio_pagamento_prazo_pkey PRIMARY KEY (id_romaneio_pagamento_prazo),
  CONSTRAINT romaneio_pagamento_prazo_pag FOREIGN KEY (id_romaneio_pagamento_frete) REFERENCES kaldo_fis.romaneio_pagamento_frete(id_romaneio_pagamento_frete)
);
