-- The payment schedule of a purchase process: for each supplier of the
-- process, its due dates and the payment form each takes.
CREATE TABLE kaldo_mat.pagamento_compra (
  id_pagamento_compra numeric NOT NULL,
  ano_processo numeric NOT NULL,
  numero_processo numeric NOT NULL,
  codigo_fornecedor numeric,
  id_forma_pagamento numeric,
  data_vencimento timestamp(0),
  CONSTRAINT pagamento_compra_pkey PRIMARY KEY (id_pagamento_compra)
);
CREATE INDEX pagamento_compra_processo ON kaldo_mat.pagamento_compra (ano_processo, numero_processo);
