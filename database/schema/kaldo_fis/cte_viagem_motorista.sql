-- Drivers of a trip; the lowest id is the first driver.
CREATE TABLE kaldo_fis.cte_viagem_motorista (
  id_cte_viagem_motorista numeric NOT NULL,
  id_cte_viagem numeric NOT NULL,
  codigo_funcionario numeric,
  CONSTRAINT cte_viagem_motorista_pkey PRIMARY KEY (id_cte_viagem_motorista)
);
CREATE INDEX cte_viagem_motorista_viagem ON kaldo_fis.cte_viagem_motorista USING btree (id_cte_viagem);
