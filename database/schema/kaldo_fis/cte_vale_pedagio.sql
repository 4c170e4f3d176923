-- Toll vouchers of a CT-e.
CREATE TABLE kaldo_fis.cte_vale_pedagio (
  id_cte_vale_pedagio numeric NOT NULL,
  id_cte numeric NOT NULL,
  cnpj_fornecedor varchar(14),
  numero_comprovante varchar(20),
  cnpj_responsavel varchar(14),
  valor numeric,
  CONSTRAINT cte_vale_pedagio_pkey PRIMARY KEY (id_cte_vale_pedagio)
);
CREATE INDEX cte_vale_pedagio_cte ON kaldo_fis.cte_vale_pedagio USING btree (id_cte);
