-- The quotation of a purchase process and, per supplier, the payment condition
-- each one quoted.
CREATE TABLE kaldo_mat.cotacao_compra (
  id_cotacao_compra numeric NOT NULL,
  ano_processo numeric NOT NULL,
  numero_processo numeric NOT NULL,
  CONSTRAINT cotacao_compra_pkey PRIMARY KEY (id_cotacao_compra)
);

CREATE TABLE kaldo_mat.cotacao_compra_fornecedor (
  id_cotacao_compra numeric NOT NULL REFERENCES kaldo_mat.cotacao_compra (id_cotacao_compra),
  codigo_fornecedor numeric NOT NULL,
  id_condicao_pagamento_compra numeric REFERENCES kaldo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra),
  CONSTRAINT cotacao_compra_fornecedor_pkey PRIMARY KEY (id_cotacao_compra, codigo_fornecedor)
);
