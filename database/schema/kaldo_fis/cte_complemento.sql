-- The CT-e a complement CT-e (type 1) complements, with its values.
CREATE TABLE kaldo_fis.cte_complemento (
  id_cte_complemento numeric NOT NULL,
  id_cte numeric NOT NULL,
  chave_acesso varchar(44),
  valor_prestacao numeric,
  CONSTRAINT cte_complemento_pkey PRIMARY KEY (id_cte_complemento)
);
CREATE INDEX cte_complemento_cte ON kaldo_fis.cte_complemento USING btree (id_cte);
