-- Drivers of a CT-e.
CREATE TABLE kaldo_fis.cte_motorista (
  id_cte_motorista numeric NOT NULL,
  id_cte numeric NOT NULL,
  nome varchar(60),
  cpf varchar(14),
  CONSTRAINT cte_motorista_pkey PRIMARY KEY (id_cte_motorista)
);
CREATE INDEX cte_motorista_cte ON kaldo_fis.cte_motorista USING btree (id_cte);
