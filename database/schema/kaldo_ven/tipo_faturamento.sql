-- Billing types and the printer port their outgoing invoices print on.
CREATE TABLE kaldo_ven.tipo_faturamento (
  id_tipo_faturamento numeric NOT NULL,
  porta_impressora varchar(60),
  CONSTRAINT tipo_faturamento_pkey PRIMARY KEY (id_tipo_faturamento)
);
