-- Previous electronic documents (keys) of a CT-e without trip order.
CREATE TABLE kaldo_fis.cte_docanterior (
  id_cte_docanterior numeric NOT NULL,
  id_cte numeric NOT NULL,
  chave_acesso varchar(44),
  CONSTRAINT cte_docanterior_pkey PRIMARY KEY (id_cte_docanterior)
);
CREATE INDEX cte_docanterior_cte ON kaldo_fis.cte_docanterior USING btree (id_cte);
