-- Export invoices of the containers of an order; PONTO_PARTIDA and PONTO_CHEGADA: where
-- the shipment leaves and where it arrives.
CREATE TABLE kaldo_ven.invoice (
  id_invoice numeric NOT NULL,
  numero_invoice varchar(30),
  numero_ordem_venda numeric,
  id_ordem_venda numeric,
  ponto_partida varchar(60),
  ponto_chegada varchar(60),
  CONSTRAINT invoice_pkey PRIMARY KEY (id_invoice)
);
