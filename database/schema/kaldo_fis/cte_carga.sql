-- Cargo quantities of a CT-e, by unit.
CREATE TABLE kaldo_fis.cte_carga (
  id_cte_carga numeric NOT NULL,
  id_cte numeric NOT NULL,
  unidade varchar(6),
  tipo_medida varchar(20),
  quantidade numeric,
  CONSTRAINT cte_carga_pkey PRIMARY KEY (id_cte_carga)
);
CREATE INDEX cte_carga_cte ON kaldo_fis.cte_carga USING btree (id_cte);
