-- Stands in for the redelivery control the original kept per order: an order
-- sent again on another load list, open until that list is invoiced.
CREATE TABLE kaldo_ven.controle_reentrega (
  id_controle_reentrega numeric NOT NULL,
  sequencial_pedido numeric NOT NULL,
  sequencial_romaneio numeric,
  situacao varchar(1) NOT NULL DEFAULT 'A'::varchar,  -- A open, F closed
  CONSTRAINT controle_reentrega_pkey PRIMARY KEY (id_controle_reentrega)
);
