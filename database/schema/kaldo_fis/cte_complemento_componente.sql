-- The price components of one complemented CT-e.
CREATE TABLE kaldo_fis.cte_complemento_componente (
  id_cte_complemento_componente numeric NOT NULL,
  id_cte_complemento numeric NOT NULL,
  nome varchar(60),
  valor numeric,
  CONSTRAINT cte_complemento_componente_pkey PRIMARY KEY (id_cte_complemento_componente)
);
CREATE INDEX cte_complemento_componente_compl ON kaldo_fis.cte_complemento_componente USING btree (id_cte_complemento);
