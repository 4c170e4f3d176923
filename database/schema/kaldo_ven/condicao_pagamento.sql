CREATE TABLE kaldo_ven.condicao_pagamento (
  sequencial_condicao_pagamento numeric NOT NULL,
  codigo_condicao_pagamento varchar(10),
  descricao varchar(60),
  prazo_pagamento varchar(60),
  tipo_condicao numeric,
  tipo_pagamento varchar(1),
  CONSTRAINT condicao_pagamento_pkey PRIMARY KEY (sequencial_condicao_pagamento)
);
