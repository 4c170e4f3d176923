-- Payment forms of the point of sale and their code in the published layout (tPag).
CREATE TABLE kaldo_pdv.forma_pagamento (
  id_forma_pagamento numeric NOT NULL,
  descricao varchar(60),
  codigo_forma_pgto_sefaz varchar(2),
  desc_meio_pagamento_sefaz varchar(60),
  ativo numeric DEFAULT 1,
  CONSTRAINT pdv_forma_pagamento_pkey PRIMARY KEY (id_forma_pagamento)
);
