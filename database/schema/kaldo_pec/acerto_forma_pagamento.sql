CREATE TABLE kaldo_pec.acerto_forma_pagamento (
  id_acerto_forma_pagamento numeric NOT NULL,
  id_acerto numeric,
  id_forma_pagamento numeric,
  valor numeric,
  data timestamp(0),
  sequencial_titulo_pagar numeric,  -- the payable title the settlement paid
  CONSTRAINT acerto_forma_pagamento_pkey PRIMARY KEY (id_acerto_forma_pagamento)
);
