-- The expenses of an import note charged to sales-order invoices.
CREATE SEQUENCE kaldo_mat.sq_nota_entrada_invoice START WITH 1;

CREATE TABLE kaldo_mat.nota_entrada_invoice (
  id_nota_entrada_invoice numeric NOT NULL,
  sequencial_nota_entrada numeric,
  id_invoice numeric,
  valor numeric,
  CONSTRAINT nota_entrada_invoice_pkey PRIMARY KEY (id_nota_entrada_invoice)
);
CREATE INDEX nota_entrada_invoice_nota ON kaldo_mat.nota_entrada_invoice (sequencial_nota_entrada);
