-- Ours: stands in for the payment forms the purchasing module keeps per
-- purchase order (read by kaldo_mat_pkg_ordem_compra.concatena_forma_pagamento).
CREATE TABLE kaldo_mat.ordem_compra_forma_pagamento (
  ano_ordem_compra numeric NOT NULL,
  numero_ordem_compra numeric NOT NULL,
  id_forma_pagamento numeric NOT NULL REFERENCES kaldo_mat.forma_pagamento (id_forma_pagamento),
  CONSTRAINT ordem_compra_forma_pagamento_pkey PRIMARY KEY (ano_ordem_compra, numero_ordem_compra, id_forma_pagamento)
);
