-- The invoice payments of payable titles that are abatements of a
-- merchandise return.
CREATE TABLE kaldo_mat.nota_devolucao_abatimento (
  id_nota_devolucao_abatimento numeric NOT NULL,
  id_nota_devolucao numeric NOT NULL,
  id_pagamento_fatura numeric NOT NULL,
  CONSTRAINT nota_devolucao_abatimento_pkey PRIMARY KEY (id_nota_devolucao_abatimento)
);
