-- The service price components of a CT-e.
CREATE TABLE kaldo_fis.cte_servico_componente (
  id_cte_servico_componente numeric NOT NULL,
  id_cte numeric NOT NULL,
  id_cte_componente_transporte numeric,
  valor numeric,
  CONSTRAINT cte_servico_componente_pkey PRIMARY KEY (id_cte_servico_componente)
);
CREATE INDEX cte_servico_componente_cte ON kaldo_fis.cte_servico_componente USING btree (id_cte);
