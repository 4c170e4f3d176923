-- Instalments of a payment condition: days after emission and share of the value.
CREATE TABLE kaldo_ven.parcela_condicao (
  sequencial_parcela_condicao numeric NOT NULL,
  sequencial_condicao_pagamento numeric,
  quantidade_dias numeric,
  percentual numeric,
  CONSTRAINT parcela_condicao_pkey PRIMARY KEY (sequencial_parcela_condicao)
);
