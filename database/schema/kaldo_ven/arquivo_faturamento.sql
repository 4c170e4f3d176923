-- Billing files of customers: the configured routine and the send requests.
CREATE TABLE kaldo_ven.arquivo_faturamento (
  id_arquivo_faturamento numeric NOT NULL,
  comando varchar(100),
  CONSTRAINT arquivo_faturamento_pkey PRIMARY KEY (id_arquivo_faturamento)
);
