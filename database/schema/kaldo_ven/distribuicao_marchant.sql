CREATE SEQUENCE kaldo_ven.sq_distribuicao_marchant START WITH 900000;

-- Carcass distribution among buyers of a load list's orders.
CREATE TABLE kaldo_ven.distribuicao_marchant (
  id_distribuicao_marchant numeric NOT NULL,
  sequencial_pedido numeric,
  codigo_cliente numeric,
  sequencial_condicao_pagamento numeric,
  id_especie_cobranca numeric,
  CONSTRAINT distribuicao_marchant_pkey PRIMARY KEY (id_distribuicao_marchant)
);
