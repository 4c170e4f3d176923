-- The payment conditions of a price table of type "CA", with the surcharge and
-- discount they apply and the decimals of their rounding.
CREATE TABLE kaldo_ven.tabela_preco_condicao (
  sequencial_tabela_preco numeric NOT NULL,
  sequencial_condicao_pagamento numeric NOT NULL,
  acrescimo numeric,
  limite_desconto numeric,
  precisao numeric,
  CONSTRAINT tabela_preco_condicao_pkey PRIMARY KEY (sequencial_tabela_preco, sequencial_condicao_pagamento)
);
