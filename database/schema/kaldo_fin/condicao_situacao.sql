-- The payment conditions allowed for a customer situation.
CREATE TABLE kaldo_fin.condicao_situacao (
  sequencial_situacao_cliente numeric NOT NULL,
  sequencial_condicao_pagamento numeric NOT NULL,
  principal numeric,  -- 1: the situation's main condition
  codigo_empresa numeric,  -- null: every company
  CONSTRAINT condicao_situacao_pkey PRIMARY KEY (sequencial_situacao_cliente, sequencial_condicao_pagamento)
);
