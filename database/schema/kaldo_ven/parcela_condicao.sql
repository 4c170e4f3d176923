-- Instalments of a payment condition: days after emission and share of the value.
CREATE TABLE kaldo_ven.parcela_condicao (
  sequencial_parcela_condicao numeric NOT NULL,
  sequencial_condicao_pagamento numeric,
  quantidade_dias numeric,
  percentual numeric,
  -- A condition of payment type 'D': the instalment applies to orders
  -- emitted on a day of the month in this range.
  emissao_inicial numeric,
  emissao_final numeric,
  CONSTRAINT parcela_condicao_pkey PRIMARY KEY (sequencial_parcela_condicao)
);
