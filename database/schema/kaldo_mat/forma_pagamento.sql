CREATE TABLE kaldo_mat.forma_pagamento (
  id_forma_pagamento numeric NOT NULL,
  descricao varchar(60),
  dias numeric,
  CONSTRAINT forma_pagamento_pkey PRIMARY KEY (id_forma_pagamento)
);
