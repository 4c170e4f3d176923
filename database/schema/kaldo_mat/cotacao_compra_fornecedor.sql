-- The suppliers of a quotation with the payment condition each quoted.
CREATE TABLE kaldo_mat.cotacao_compra_fornecedor (
  id_cotacao_compra_fornecedor numeric NOT NULL,
  id_cotacao_compra numeric NOT NULL REFERENCES kaldo_mat.cotacao_compra (id_cotacao_compra),
  codigo_fornecedor numeric,
  id_condicao_pagamento_compra numeric REFERENCES kaldo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra),
  CONSTRAINT cotacao_compra_fornecedor_pkey PRIMARY KEY (id_cotacao_compra_fornecedor)
);
