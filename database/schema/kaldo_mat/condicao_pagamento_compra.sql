-- The payment conditions a supplier quotes in a purchase process.
CREATE TABLE kaldo_mat.condicao_pagamento_compra (
  id_condicao_pagamento_compra numeric NOT NULL,
  descricao varchar(100),
  CONSTRAINT condicao_pagamento_compra_pkey PRIMARY KEY (id_condicao_pagamento_compra)
);
