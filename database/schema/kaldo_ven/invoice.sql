-- Export invoices of the containers of an order.
CREATE TABLE kaldo_ven.invoice (
  id_invoice numeric NOT NULL,
  numero_invoice varchar(30),
  numero_ordem_venda numeric,
  id_ordem_venda numeric,
  CONSTRAINT invoice_pkey PRIMARY KEY (id_invoice)
);
